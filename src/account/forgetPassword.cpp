/*
 * Asks the server to mail reset instructions to the typed address and shows the outcome in
 * WarningMsg. Awake fills the URL and the secure value only where they are still empty. sendCode
 * checks the input, then starts Query_php, which waits for the reply and reports it.
 */
#include "src/account/forgetPassword.h"

#include "engine/net/UrlEncodedForm.h"
#include "engine/store/Settings.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/AccountForm.h"
#include "src/account/AccountRequest.h"
#include "src/account/LoginSaveController.h"

namespace zorvane {

void forgetPassword::Awake() {
    if (UrlSendCode.empty()) {
        UrlSendCode = AccountRequest::Url("forgot");
    }
    if (securePassword.empty()) {
        securePassword = engine::Settings::Get("accounts.secureValue");
    }
}

void forgetPassword::sendCode() {
    const std::string address = email ? email->text() : std::string();
    const bool valid = AccountForm::IsEmail(address);
    engine::Analytics::CustomEvent("ForgotPassword", {{"validated", valid}});
    if (!valid) {
        AccountForm::Show(WarningMsg, "Please properly fill out the email field!");
        return;
    }
    if (hasAlreadyAskedForForgottenPassword) {
        AccountForm::Show(WarningMsg, "Email already sent!");
        return;
    }
    // Switched off only after both checks, since their early returns have no step that would
    // switch the buttons on again.
    AccountForm::SetButtons(loginSaveController, false);
    StartRoutine(Query_php(address));
}

engine::Routine forgetPassword::Query_php(std::string address) {
    AccountForm::Show(WarningMsg, "Checking Database... ");
    const AccountRequest::Outcome reply = co_await AccountRequest::Send(AccountRequest::Form(
        UrlSendCode, engine::UrlEncodedForm().Add("email", address).Add("secure", securePassword)));
    // Comes before the failure check so that both outcomes give the buttons back.
    AccountForm::SetButtons(loginSaveController, true);
    if (reply.failed) {
        AccountForm::Show(WarningMsg, "There was an error! Info for nerds:\n" + reply.text);
        co_return;
    }
    // Reached only when the request did not fail, so after a failure the user can press again.
    hasAlreadyAskedForForgottenPassword = true;
    // Trimmed first, so that a "1" followed by a line break still counts as success.
    AccountForm::Show(
        WarningMsg,
        AccountRequest::Trim(reply.text) == "1"
            ? "Email sent! Please check your inbox for instructions on how to reset your "
              "password."
            : reply.text);
}

}  // namespace zorvane
