#include "src/account/LoginSystem.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/AccountStartUp.h"
#include "src/account/LoginSavePopUp.h"
#include "src/account/RegisterSystem.h"
#include "src/account/forgetPassword.h"
#include "src/language/DBManager.h"
#include "src/shell/DataLoadMessageView.h"
#include "tests/server/AccountServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zorvane {
namespace {

using engine::Prefs;
using LOGIN_MODE = LoginSaveController::LOGIN_MODE;

const std::string kAlice = "alice@example.com";
const std::string kPassword = "hunter22";

// The game's accounts on the headless runner against the account service process: the item
// store, the panel's stand-in, the cloud cycle and login, the registration, the loading box.
class LoginSystemTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::Configure(home.Path() / "game");
        Prefs::Open(home.Path() / "prefs.sqlite");
        setenv("ZORVANE_SERVER_ACCOUNTBASEURL", (server.BaseUrl() + "account/").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("ZORVANE_SERVER_ACCOUNTBASEURL");
        Prefs::Close();
    }

    void Build() {
        runner.Build([this](engine::Scene& scene) {
            engine::Node& node = scene.CreateNode("Accounts");
            node.AddComponent<engine::Canvas>();
            node.AddComponent<DBManager>().encrypt = true;
            login = &node.AddComponent<LoginSystem>();
            registration = &node.AddComponent<RegisterSystem>();
            forgotten = &node.AddComponent<forgetPassword>();
            login->registerSystem = *registration;
            panel = &engine::Instantiate(LoginSavePopUpTemplate, node);
            WireAccounts(*panel, *login, *registration, *forgotten);
            message = &*panel->warningMsg;
            email = &*panel->emailField;
            password = &*panel->passwordField;
            again = &*panel->reEnterPasswordField;
            box = &engine::Instantiate(DataLoadMessageViewTemplate, node);
            login->dataLoadMessageView = *box;
        });
    }
    static bool Green(const engine::Image& led) {
        return led.color == LoginSaveController::activeLEDColor;
    }
    static bool Red(const engine::Image& led) {
        return led.color == LoginSaveController::inactiveLEDColor;
    }
    // Frames of 1/60 s until `done`, giving the server time to answer; false when it never is.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            runner.Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Runs until the next upload has started and its reply has been handled.
    bool RunOneUpload() {
        return RunUntil([this] { return login->isCheckingJSON; }) &&
               RunUntil([this] { return !login->isCheckingJSON; });
    }
    // Logs this device in as the account, as a login reply would leave it.
    void LogInHere(const std::string& token) {
        Prefs::SetString("email", kAlice);
        Prefs::SetInt("userID", 1);
        Prefs::SetInt("activated", 1);
        Prefs::SetString(LoginSystem::tokenKey, token);
    }
    std::string TokenOf(const std::string& reply) { return reply.substr(reply.rfind(',') + 1); }

    zvtest::AccountServer server;
    zvtest::TestHome home;
    engine::HeadlessRunner runner;
    LoginSaveController* panel = nullptr;
    LoginSystem* login = nullptr;
    RegisterSystem* registration = nullptr;
    forgetPassword* forgotten = nullptr;
    engine::Text* message = nullptr;
    engine::InputField* email = nullptr;
    engine::InputField* password = nullptr;
    engine::InputField* again = nullptr;
    DataLoadMessageView* box = nullptr;
};

// Device B, below the server's score, takes the account's state once, then stores its own.
TEST_F(LoginSystemTest, ReloadsAHigherScoredServerStateOnce) {
    const std::string tokenA = server.ActiveAccount(kAlice, kPassword);
    ASSERT_EQ(
        server.UploadSave(kAlice, tokenA, zvtest::AccountServer::Payload(1000, "A"), 1000).text,
        "1");
    LogInHere(TokenOf(server.Login(kAlice, kPassword).text));
    Prefs::SetInt("totalScore", 900);
    Prefs::SetString("favorites", "B");
    Build();
    ASSERT_TRUE(RunOneUpload());
    EXPECT_EQ(Prefs::GetInt("totalScore"), 1000);
    EXPECT_EQ(Prefs::GetString("favorites"), "A");
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("email"), kAlice);  // in no key table
    EXPECT_EQ(box->message(), "Data loaded from server!");
    EXPECT_TRUE(Green(*panel->serverLED));

    // A score-neutral change here: the next uploads store it and nothing reloads again.
    Prefs::SetString("favorites", "B again");
    for (int upload = 0; upload < 4; ++upload) {
        ASSERT_TRUE(RunOneUpload());
        EXPECT_EQ(message->text, "Data saved to server!");
    }
    EXPECT_EQ(Prefs::GetString("favorites"), "B again");
    EXPECT_FALSE(panel->lastSaveTimeText->text.empty());
}

TEST_F(LoginSystemTest, UploadsEveryFifteenSecondsOfGameTimeWhileLoggedIn) {
    LogInHere(server.ActiveAccount(kAlice, kPassword));
    Build();
    std::vector<double> starts;
    bool wasChecking = false;
    while (engine::Time::unscaledTime < 45) {
        // Ten seconds with the game stopped, as while a tutorial page is up.
        const double now = engine::Time::unscaledTime;
        engine::Time::timeScale = now >= 20 && now < 30 ? 0.0f : 1.0f;
        runner.Run(1);
        if (login->isCheckingJSON && !wasChecking) {
            starts.push_back(engine::Time::unscaledTime);
        }
        wasChecking = login->isCheckingJSON;
        if (wasChecking) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    engine::Time::timeScale = 1;
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(starts[0], 1.0, 0.1);
    EXPECT_NEAR(starts[1], 16.0, 0.1);
    EXPECT_NEAR(starts[2], 41.0, 0.1);  // game time stood still for ten seconds
}

TEST_F(LoginSystemTest, SendsNothingWhileLoggedOut) {
    Build();
    runner.Run(60 * 20);
    EXPECT_FALSE(login->isCheckingJSON);
    EXPECT_NEAR(login->timeCounter, 14, 0.01);  // the counter stays where it was
}

TEST_F(LoginSystemTest, LogsInAndHoldsTheBoxUntilTheFirstUploadAnswers) {
    server.ActiveAccount(kAlice, kPassword);
    Build();
    email->SetText(" " + kAlice + " ");
    password->SetText(kPassword.substr(0, 7));
    login->Login();
    EXPECT_EQ(message->text, "Please double-check your email and/or password.");
    password->SetText(kPassword);
    login->Login();
    EXPECT_FALSE(panel->loginButton->interactable());
    ASSERT_TRUE(RunUntil([this] { return box->IsOpen(); }));
    EXPECT_EQ(Prefs::GetString("email"), kAlice);
    EXPECT_EQ(Prefs::GetInt("userID"), 1);
    EXPECT_EQ(Prefs::GetString(LoginSystem::tokenKey).size(), 43u);
    EXPECT_EQ(panel->loginMode, LOGIN_MODE::LOGGED_IN);
    EXPECT_TRUE(panel->loginButton->interactable());
    ASSERT_TRUE(RunUntil([this] { return !box->IsOpen(); }));
    EXPECT_EQ(message->text, "Data saved to server!");

    // A refused session logs the device out.
    Prefs::SetString(LoginSystem::tokenKey, std::string(43, 'x'));
    ASSERT_TRUE(RunOneUpload());
    EXPECT_EQ(message->text, "Error: please log in again");
    EXPECT_EQ(Prefs::GetString("email"), "");
    EXPECT_FALSE(Prefs::HasKey(LoginSystem::tokenKey));
    EXPECT_EQ(panel->loginMode, LOGIN_MODE::LOGGED_OUT);
}

TEST_F(LoginSystemTest, ShowsAnUploadThatFailsAsAConnectionError) {
    LogInHere(server.ActiveAccount(kAlice, kPassword));
    Build();
    login->gameDataUrl = "http://127.0.0.1:1/account/upload";
    ASSERT_TRUE(RunOneUpload());
    EXPECT_TRUE(Red(*panel->serverLED));
    EXPECT_TRUE(message->text.starts_with("Connection error. Info for nerds:\n")) << message->text;
    EXPECT_GT(message->text.size(), std::string("Connection error. Info for nerds:\n").size());
}

TEST_F(LoginSystemTest, RegistersThenUploadsAtOnce) {
    Build();
    email->SetText(" alice@example.com ");
    password->SetText(kPassword);
    again->SetText(kPassword);
    registration->Register();
    ASSERT_TRUE(RunUntil([this] { return login->isCheckingJSON; }));
    EXPECT_EQ(Prefs::GetString("email"), "alice%40example.com");
    EXPECT_EQ(Prefs::GetString("registerids"), "1");
    EXPECT_EQ(Prefs::GetInt("activated"), 0);
    EXPECT_EQ(panel->emailAddressText->text, kAlice);
    EXPECT_TRUE(Red(*panel->activationLED));
    ASSERT_TRUE(RunUntil([this] { return !login->isCheckingJSON; }));
    EXPECT_EQ(message->text, "Data saved to server!");
    registration->Register();
    EXPECT_EQ(message->text, "You've already registered!");

    registration->hasRegisteredAlready = false;
    registration->ActiveFromEmail = true;
    registration->MultiAccounts = true;
    email->SetText("bob@example.com");
    registration->Register();
    ASSERT_TRUE(RunUntil([] { return Prefs::GetString("registerids") == "1,2"; }));
}

TEST_F(LoginSystemTest, ChecksActivationAndResendsWithinTheRunsLimits) {
    Build();
    // No stored address: the ban check's code is all there is to show.
    login->CheckActivation(false);
    ASSERT_TRUE(RunUntil([this] { return message->text == "3"; }));

    const std::string reply = server.Register(kAlice, kPassword).text;
    LogInHere(TokenOf(reply));
    Prefs::SetInt("activated", 0);
    login->timeCounter = -1000;  // no upload's message in between
    login->CheckActivation(true);
    ASSERT_TRUE(
        RunUntil([this] { return message->text.starts_with("Hmm, still not activated."); }));
    message->text = "untouched";
    login->CheckActivation(true);  // within the minute: nothing is sent or shown
    runner.Run(60);
    EXPECT_EQ(message->text, "untouched");

    for (int press = 0; press < 4; ++press) {
        login->ResendActivation();
    }
    login->ResendActivation();  // the fifth, while the four wait for their replies
    EXPECT_EQ(message->text, "You've already sent an activation email this session!");
    ASSERT_TRUE(RunUntil([this] { return login->resendCounter == 4; }));
    EXPECT_EQ(message->text, "Error: an activation e-mail was sent less than a minute ago");

    const std::string link = server.MailLine("activation", "Link");
    server.Get(link.substr(link.find("/account/")));
    login->timeSinceLastActivationCheck = 0;
    login->CheckActivation(true);
    ASSERT_TRUE(RunUntil([this] { return message->text.starts_with("Congratulations!"); }));
    EXPECT_EQ(Prefs::GetInt("activated"), 1);
    EXPECT_TRUE(Green(*panel->activationLED));
}

}  // namespace
}  // namespace zorvane
