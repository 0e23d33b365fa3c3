#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace zorvane {

class LoginSaveController;

// The forgotten-password request: once a reply has come, later presses in the run only say
// the mail went out.
class forgetPassword : public engine::Behaviour {
  public:
    engine::Ref<engine::InputField> email;
    engine::Ref<engine::Text> WarningMsg;
    engine::Ref<LoginSaveController> loginSaveController;
    std::string UrlSendCode;
    std::string securePassword;
    bool hasAlreadyAskedForForgottenPassword = false;

    void Awake() override;
    void sendCode();

  private:
    engine::Routine Query_php(std::string address);
};

}  // namespace zorvane
