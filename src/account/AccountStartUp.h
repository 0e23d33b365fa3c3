#pragma once

namespace engine {
class Scene;
}

namespace zorvane {

class LoginSaveController;
class LoginSystem;
class RegisterSystem;
class forgetPassword;

// The main scene's accounts: the item store (whose Init reads "data" at start), the cloud save
// and login, the registration and the forgotten-password request, wired to the account panel,
// the round, the learning list and the views a reload restarts.
void BuildAccounts(engine::Scene& scene);
// The panel's form, message line and buttons to the requests behind them.
void WireAccounts(LoginSaveController& panel, LoginSystem& login, RegisterSystem& registration,
                  forgetPassword& forgotten);

}  // namespace zorvane
