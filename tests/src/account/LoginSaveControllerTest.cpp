#include "src/account/LoginSaveController.h"

#include "engine/store/Prefs.h"
#include "tests/src/account/AccountScene.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvane {
namespace {

using engine::Prefs;
class LoginSaveControllerTest : public AccountScene {
  protected:
    // A tap on the panel's node at this path, down and up.
    void Tap(const std::string& path) {
        const std::string full = "Accounts/LoginSavePopUp/" + path;
        runner.Tap(std::string_view(full));
    }
};

struct Stored {
    const char* email;
    int activated;
};
struct Layout {
    bool loggedIn;
    bool activated;  // green light, the delete button; else red, refresh and resend
    const char* shownEmail;
};

// What the panel shows at its first frame, by what the device has stored.
TEST_F(LoginSaveControllerTest, ShowsTheLayoutAndLightOfTheStoredAccount) {
    const std::pair<Stored, Layout> cases[] = {
        {{"", 0}, {false, false, ""}},
        {{"", 1}, {false, false, ""}},  // left from an earlier state: no account
        {{"alice%40example.com", 0}, {true, false, "alice@example.com"}},
        {{"alice@example.com", 1}, {true, true, "alice@example.com"}},
    };
    for (const auto& [stored, layout] : cases) {
        SCOPED_TRACE(std::string(stored.email) + " activated " + std::to_string(stored.activated));
        Prefs::SetString("email", stored.email);
        Prefs::SetInt("activated", stored.activated);
        Build();
        runner.Run(1);
        EXPECT_EQ(panel->loggedInObjectsHolder->activeSelf(), layout.loggedIn);
        EXPECT_EQ(panel->loggedOutObjectsHolder->activeSelf(), !layout.loggedIn);
        EXPECT_EQ(Green(*panel->activationLED), layout.activated);
        EXPECT_EQ(Red(*panel->activationLED), !layout.activated);
        EXPECT_EQ(panel->deleteAccountButton->activeSelf(), layout.activated);
        EXPECT_EQ(panel->activationRefreshButton->activeSelf(), !layout.activated);
        EXPECT_EQ(panel->resendActivationButton->activeSelf(), !layout.activated);
        EXPECT_EQ(panel->emailAddressText->text, layout.shownEmail);
        runner.Shutdown();
    }
    // The page its delete button opens is the data server's.
    EXPECT_EQ(server.Get(std::string("/") + LoginSaveController::deletionPage).status, 200);
}

// The form's password fields show stars, and the server's words are never read as markup.
TEST_F(LoginSaveControllerTest, MasksThePasswordsAndShowsRepliesAsPlainText) {
    Build();
    password->SetText(kPassword);
    again->SetText(kPassword);
    runner.Run(1);
    EXPECT_EQ(password->textComponent->text, std::string(kPassword.size(), '*'));
    EXPECT_EQ(again->textComponent->text, std::string(kPassword.size(), '*'));
    EXPECT_FALSE(message->settings.richText);
    EXPECT_FALSE(panel->emailAddressText->settings.richText);
}

// A tap on a form button with a form that fails its check sends nothing and says why; one
// that passes locks the three form buttons until the reply.
TEST_F(LoginSaveControllerTest, FormButtonsCheckFirstAndLockWhileARequestRuns) {
    Build();
    runner.Run(1);
    const std::pair<const char*, const char*> refusals[] = {
        {"LoggedOut/LoginButton", "Please double-check your email and/or password."},
        {"LoggedOut/RegisterButton", "Please double-check email and both password fields."},
        {"LoggedOut/ForgotPasswordButton", "Please properly fill out the email field!"},
    };
    email->SetText("not an address");
    for (const auto& [button, refusal] : refusals) {
        Tap(button);
        EXPECT_EQ(message->text, refusal) << button;
        EXPECT_TRUE(panel->loginButton->interactable()) << button;
    }

    server.ActiveAccount(kAlice, kPassword);
    email->SetText(kAlice);
    Tap("LoggedOut/ForgotPasswordButton");
    EXPECT_FALSE(panel->loginButton->interactable());
    EXPECT_FALSE(panel->registerButton->interactable());
    EXPECT_FALSE(panel->forgotPasswordButton->interactable());
    ASSERT_TRUE(RunUntil([this] { return message->text.starts_with("Email sent!"); }));
    EXPECT_TRUE(panel->forgotPasswordButton->interactable());
    EXPECT_EQ(server.Mails("reset").size(), 1u);
    Tap("LoggedOut/ForgotPasswordButton");
    EXPECT_EQ(message->text, "Email already sent!");
}

// Log-out through its button: the account and the typed passwords go, the progress stays, the
// next period sends nothing.
TEST_F(LoginSaveControllerTest, LogOutForgetsTheAccountAndKeepsTheProgress) {
    LogInHere(server.ActiveAccount(kAlice, kPassword));
    Prefs::SetInt("totalScore", 700);
    Build();
    password->SetText(kPassword);
    ASSERT_TRUE(RunOneUpload());
    Tap("LoggedIn/Buttons/LogOutButton");
    EXPECT_EQ(panel->loginMode, LOGIN_MODE::LOGGED_OUT);
    EXPECT_TRUE(panel->loggedOutObjectsHolder->activeSelf());
    EXPECT_EQ(Prefs::GetString("email"), "");
    EXPECT_EQ(Prefs::GetInt("userID"), 0);
    EXPECT_FALSE(Prefs::HasKey(LoginSystem::tokenKey));
    EXPECT_EQ(password->text(), "");
    EXPECT_EQ(Prefs::GetInt("totalScore"), 700);
    runner.Run(60 * 16);
    EXPECT_FALSE(login->isCheckingJSON);
}

// Each opening of the panel while the account waits for its activation asks the server
// quietly: the light turns green, the message line stays as it was.
TEST_F(LoginSaveControllerTest, OpeningThePanelChecksTheActivationQuietly) {
    LogInHere(TokenOf(server.Register(kAlice, kPassword).text));
    Prefs::SetInt("activated", 0);
    Build();
    login->timeCounter = -1000;  // no upload's message in between
    runner.Run(1);
    ASSERT_EQ(server.Activate().status, 200);
    panel->node().SetActive(false);
    panel->node().SetActive(true);
    ASSERT_TRUE(RunUntil([this] { return Prefs::GetInt("activated") == 1; }));
    EXPECT_TRUE(Green(*panel->activationLED));
    EXPECT_TRUE(panel->deleteAccountButton->activeSelf());
    EXPECT_EQ(message->text, "");
}

}  // namespace
}  // namespace zorvane
