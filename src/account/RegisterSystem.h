#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/account/AccountRequest.h"

#include <string>

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace zorvane {

class LoginSaveController;

// The registration: the form's checks, the ban check, the account's creation, then the device
// logged in as a not yet activated account and its first upload.
class RegisterSystem : public engine::Behaviour {
  public:
    engine::Ref<engine::InputField> Email;
    engine::Ref<engine::InputField> Password;
    engine::Ref<engine::InputField> ReEnterPassword;
    engine::Ref<engine::Text> WarningMSG;
    engine::Ref<LoginSaveController> loginSaveController;
    std::string RegisterUrl;
    std::string checkBannedUrl;
    std::string securePassword;
    // The setting "accounts.minPassword" unless the scene sets one; the login uses it too.
    int minPassword = 0;
    bool ActiveFromEmail = false;
    bool MultiAccounts = false;
    bool hasRegisteredAlready = false;

    void Awake() override;
    void Register();
    int GetMinPasswordLength() const { return minPassword; }
    // The minimum of a scene's registration, or the setting without one.
    static int MinPassword(const RegisterSystem* system);

  private:
    engine::Routine checkBanned();
    engine::Routine CreateAccount();
};

}  // namespace zorvane
