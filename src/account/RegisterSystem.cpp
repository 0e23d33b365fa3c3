/*
 * Creates an account from the registration form. Register validates the fields, checkBanned asks
 * the server whether this device may register, and CreateAccount sends the form and stores the new
 * account in the preferences. The panel's buttons are off from Register until one of the two
 * coroutines has an outcome, so each of their endings has to turn them on again. The stored email
 * is what LoginSystem takes as being logged in, so its uploads start from there.
 */
#include "src/account/RegisterSystem.h"

#include "engine/net/UrlEncodedForm.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/AccountForm.h"
#include "src/account/LoginSaveController.h"
#include "src/account/LoginSystem.h"
#include "src/language/Format.h"

namespace zorvane {
namespace {

// A field that is not set reads as empty, which makes the validation fail instead of dereferencing
// a null reference.
std::string TextOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

}  // namespace

// Static and open to null, so that Login can use the same minimum without a RegisterSystem. A
// positive value from the scene wins; otherwise the setting counts, with 8 for one that is not a
// number and never less than 1: "12" gives 12 and "0" gives 1.
int RegisterSystem::MinPassword(const RegisterSystem* system) {
    if (system && system->minPassword > 0) {
        return system->minPassword;
    }
    return std::max(
        1, Format::ParseInt(engine::Settings::Get("accounts.minPassword", "8")).value_or(8));
}

void RegisterSystem::Awake() {
    // Stored resolved, so the later length checks can use the field directly.
    minPassword = MinPassword(this);
    if (RegisterUrl.empty()) {
        RegisterUrl = AccountRequest::Url("register");
    }
    if (checkBannedUrl.empty()) {
        checkBannedUrl = AccountRequest::Url("banned");
    }
    if (securePassword.empty()) {
        securePassword = engine::Settings::Get("accounts.secureValue");
    }
}

void RegisterSystem::Register() {
    const std::string password = TextOf(Password);
    const bool valid = AccountForm::IsEmail(TextOf(Email)) &&
                       AccountForm::IsLongEnough(password, minPassword) &&
                       password == TextOf(ReEnterPassword);
    // Reported before the early returns, so failed attempts count as well.
    engine::Analytics::CustomEvent("Register", {{"validated", valid}});
    if (!valid) {
        AccountForm::Show(WarningMSG, "Please double-check email and both password fields.");
        return;
    }
    if (hasRegisteredAlready) {
        AccountForm::Show(WarningMSG, "You've already registered!");
        return;
    }
    AccountForm::SetButtons(loginSaveController, false);
    StartRoutine(checkBanned());
}

engine::Routine RegisterSystem::checkBanned() {
    AccountForm::Show(WarningMSG, "Checking Database... ");
    const AccountRequest::Outcome ban = co_await AccountRequest::Send(AccountRequest::Form(
        checkBannedUrl, engine::UrlEncodedForm().Add("ip", "1").Add(
                            "secureid", AccountRequest::Trim(securePassword))));
    // A failed request is treated as an empty reply: it matches no code, so registration stops and
    // the buttons come back.
    const std::string text = ban.failed ? std::string() : ban.text;
    const std::string code = AccountRequest::Trim(text);
    // "3" always lets the registration go on, "1" only where several accounts per device are
    // allowed.
    if (code == "3" || (code == "1" && MultiAccounts)) {
        // Read again, because the fields may have been edited while the ban check was under way.
        const std::string password = TextOf(Password);
        if (!AccountForm::IsLongEnough(password, minPassword)) {
            AccountForm::SetButtons(loginSaveController, true);
            AccountForm::Show(WarningMSG, "The password must be longer than " +
                                              std::to_string(minPassword) + " characters");
        } else if (password != TextOf(ReEnterPassword)) {
            AccountForm::SetButtons(loginSaveController, true);
            AccountForm::Show(WarningMSG, "The passwords do not match. Please try again!");
        } else {
            // The buttons stay off here; CreateAccount turns them on when its reply is in.
            StartRoutine(CreateAccount());
        }
        co_return;
    }
    AccountForm::SetButtons(loginSaveController, true);
    AccountForm::Show(WarningMSG, code == "1"   ? "You already have an account on this device!"
                                  : code == "2" ? "BANNED"
                                                : text);
}

engine::Routine RegisterSystem::CreateAccount() {
    const std::string email = AccountRequest::Trim(TextOf(Email));
    engine::UrlEncodedForm form;
    // Sent empty, so the form still carries these keys.
    for (const char* empty : {"firstname", "lastname", "country", "age", "username"}) {
        form.Add(empty, "");
    }
    form.Add("email", email)
        .Add("password", AccountRequest::Trim(TextOf(Password)))
        .Add("mac", "1")
        .Add("secure", AccountRequest::Trim(securePassword));
    if (ActiveFromEmail) {
        form.Add("activate", "1");
    }
    form.Add("registerids", engine::Prefs::GetString("registerids"));
    const AccountRequest::Outcome reply =
        co_await AccountRequest::Send(AccountRequest::Form(RegisterUrl, std::move(form)));
    // Done before the reply is looked at, so that success, refusal and failure all give the
    // buttons back.
    AccountForm::SetButtons(loginSaveController, true);
    LoginSaveController* panel = loginSaveController.Get();
    if (reply.failed) {
        if (panel) {
            panel->SetServerConnectionStatus(false);
        }
        AccountForm::Show(WarningMSG,
                          (ActiveFromEmail ? "There was a connection error! Info for nerds:\n"
                                           : "There was an error! Information for nerds:\n") +
                              reply.text);
        co_return;
    }
    if (panel) {
        panel->SetServerConnectionStatus(true);
    }
    const std::vector<std::string> parts = AccountRequest::Split(AccountRequest::Trim(reply.text));
    const std::string id = parts.size() >= 2 ? parts[1] : std::string();
    // Both a "1" and an id are needed; otherwise the reply is shown and nothing is stored.
    if (parts[0] != "1" || id.empty()) {
        AccountForm::Show(WarningMSG, reply.text);
        co_return;
    }
    // Only an account made ends the run's registrations: a refusal may be mended and sent again.
    hasRegisteredAlready = !ActiveFromEmail;
    engine::Prefs::SetString("email", engine::UrlEncodedForm::Escape(email));
    // A new account starts out as not activated, even if the one before it was;
    // LoginSystem::SetActivated sets this to 1 later.
    engine::Prefs::SetInt("activated", 0);
    // The id too, so this device's requests name the account just made, not one before it.
    if (const std::optional<int32_t> number = Format::ParseInt(id)) {
        // An id that is not a number leaves the old userID in place but still joins the list
        // below.
        engine::Prefs::SetInt("userID", *number);
    }
    const std::string ids = engine::Prefs::GetString("registerids");
    // Collects the ids of the accounts made here, and the next registration sends them along: "12"
    // followed by id 15 becomes "12,15".
    engine::Prefs::SetString("registerids", ids.empty() ? id : ids + "," + id);
    // A reply without a third field stores an empty token, which replaces that of an earlier
    // account.
    LoginSystem::KeepToken(parts.size() >= 3 ? parts[2] : std::string());
    if (panel) {
        panel->SetLoginMode(LoginSaveController::LOGIN_MODE::LOGGED_IN);
    }
    AccountForm::Show(
        WarningMSG,
        "You are registered! Please click the activation link in your email to log in from "
        "other devices!");
    // Comes last because the upload reads the email and token stored above. With ActiveFromEmail
    // set, the first upload is left to LoginSystem's periodic save.
    if (!ActiveFromEmail) {
        if (LoginSystem* system = panel ? panel->loginSystem.Get() : nullptr) {
            system->SaveToServer();
        }
    }
}

}  // namespace zorvane
