#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace zorvane {

class LoginSaveController;

// The account forms' checks before anything is sent, and what they show. The password is counted
// trimmed, as the server counts it; an address with a comma or a quote would break the
// comma-separated replies it travels back in, so it is refused here as the server refuses it.
class AccountForm {
  public:
    static bool IsEmail(std::string_view field);
    static bool IsLongEnough(std::string_view password, int minPassword);
    // The form's message line, when the scene gives one.
    static void Show(const engine::Ref<engine::Text>& line, const std::string& text);
    // The panel's login, register and forgotten-password buttons, locked while a chain runs.
    static void SetButtons(const engine::Ref<LoginSaveController>& panel, bool areEnabled);
};

}  // namespace zorvane
