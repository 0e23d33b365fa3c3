#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace zorvane {

class LoginSystem;

// Stand-in for the account panel until its screen is built: it keeps what the panel would
// show (layout, address, the two lights, the last save time, the button lock) so the requests
// run along the real path, and says once that nothing is drawn.
class LoginSaveController : public engine::Behaviour {
  public:
    enum class LOGIN_MODE { LOGGED_OUT = 0, LOGGED_IN = 1 };

    engine::Ref<LoginSystem> loginSystem;

    LOGIN_MODE loginMode = LOGIN_MODE::LOGGED_OUT;
    std::string emailAddressText;
    std::string lastSaveTimeText;
    std::optional<bool> serverLED;  // green when true; none before the first request
    bool activationLED = false;
    bool buttonsInteractable = true;

    void Start() override;
    void SetLoginMode(LOGIN_MODE mode);
    // Shows the stored form of the address unescaped.
    void SetEmail(const std::string& storedEmail);
    void SetToActivatedStatus();
    void SetToDeactivatedStatus();
    void SetServerConnectionStatus(bool isConnected);
    void SetLastUpdateTime();
    void SetLoginRegisterButtons(bool areEnabled);
    // Forgets the account on this device (its session too); the progress stays.
    void LogOut();
    // The account keys a log-out clears.
    static void ForgetAccount();

  private:
    void SayOnce() const;
};

}  // namespace zorvane
