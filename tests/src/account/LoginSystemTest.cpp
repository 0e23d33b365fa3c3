/*
 * Takes the account's login, registration, activation and periodic upload through their requests
 * against a test account server, frame by frame. A test puts the device's state into the
 * preferences, builds the scene, fills the form or calls the system directly, and runs frames
 * until a reply shows in the message line, the lights or the preferences. Form fields are set
 * after Build, since they belong to the built scene, while preferences can change between any two
 * frames. Replies come in later frames, so what a reply brings is checked only after RunUntil or
 * RunOneUpload has returned true.
 */
#include "src/account/LoginSystem.h"

#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "tests/src/account/AccountScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace zorvane {
namespace {

using engine::Prefs;
using LoginSystemTest = AccountScene;

// Device B, below the server's score, takes the account's state once, then stores its own.
TEST_F(LoginSystemTest, ReloadsAHigherScoredServerStateOnce) {
    const std::string tokenA = server.ActiveAccount(kAlice, kPassword);
    ASSERT_EQ(
        server.UploadSave(kAlice, tokenA, zvtest::AccountServer::Payload(1000, "A"), 1000).text,
        "1");
    // A second login gives this device its own token, as another device would have. The local
    // score of 900 is below the stored 1000, so the first upload is answered with the server's
    // state.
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
    // Both sides now stand at 1000, and an equal score must count as a save and not as a reload.
    // Four rounds show that the answer does not flip back later.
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
        // The counter follows scaled time, the loop follows unscaled time. The third start is
        // therefore due at 16 + 15 + 10 = 41 seconds.
        engine::Time::timeScale = now >= 20 && now < 30 ? 0.0f : 1.0f;
        runner.Run(1);
        // Only the change from idle to checking counts as a start; a request stays under way for
        // many frames and would otherwise be recorded in each of them.
        if (login->isCheckingJSON && !wasChecking) {
            starts.push_back(engine::Time::unscaledTime);
        }
        wasChecking = login->isCheckingJSON;
        if (wasChecking) {
            // Gives the reply some real time while frames go by, so that the request can end
            // before the next period is due.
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
    // The counter begins at 14, one second short of the 15-second period, which is why a logged-in
    // device uploads after about one second.
    EXPECT_NEAR(login->timeCounter, 14, 0.01);  // the counter stays where it was
}

TEST_F(LoginSystemTest, LogsInAndHoldsTheBoxUntilTheFirstUploadAnswers) {
    server.ActiveAccount(kAlice, kPassword);
    Build();
    email->SetText(" " + kAlice + " ");
    // At most seven characters remain, and the form's check refuses them within the call itself,
    // before any frame has run.
    password->SetText(kPassword.substr(0, 7));
    login->Login();
    EXPECT_EQ(message->text, "Please double-check your email and/or password.");
    password->SetText(kPassword);
    login->Login();
    EXPECT_FALSE(panel->loginButton->interactable());
    ASSERT_TRUE(RunUntil([this] { return box->IsOpen(); }));
    // Login stores the trimmed address as it was typed; registration, tested below, stores it with
    // the at sign escaped as %40.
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
    // Nothing normally listens on port 1, so the request fails while connecting and no reply from
    // a server is involved.
    login->gameDataUrl = "http://127.0.0.1:1/account/upload";
    ASSERT_TRUE(RunOneUpload());
    EXPECT_TRUE(Red(*panel->serverLED));
    EXPECT_TRUE(message->text.starts_with("Connection error. Info for nerds:\n")) << message->text;
    // Some error text must follow the heading; its wording depends on the network library and the
    // system, so only its presence is checked.
    EXPECT_GT(message->text.size(), std::string("Connection error. Info for nerds:\n").size());
}

TEST_F(LoginSystemTest, RegistersThenUploadsAtOnce) {
    Build();
    email->SetText(" alice@example.com ");
    password->SetText(kPassword);
    again->SetText(kPassword);
    registration->Register();
    // No upload is asked for here: the registration's reply starts it, so the account's
    // preferences are already stored once the flag is seen.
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

    // Clears the mark that refused the call above and turns on both switches; the second account's
    // number is then appended to the list, from "1" to "1,2".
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
    // A marker text: a check that sent or showed anything would replace it during the 60 frames.
    message->text = "untouched";
    login->CheckActivation(true);  // within the minute: nothing is sent or shown
    runner.Run(60);
    EXPECT_EQ(message->text, "untouched");

    // No frame runs between the presses, so the limit of four has to count requests still under
    // way and not just answered ones.
    for (int press = 0; press < 4; ++press) {
        login->ResendActivation();
    }
    login->ResendActivation();  // the fifth, while the four wait for their replies
    EXPECT_EQ(message->text, "You've already sent an activation email this session!");
    ASSERT_TRUE(RunUntil([this] { return login->resendCounter == 4; }));
    EXPECT_EQ(message->text, "Error: an activation e-mail was sent less than a minute ago");

    server.Activate();
    // Lifts the one-minute lock, without which this call would be dropped silently like the second
    // check above.
    login->timeSinceLastActivationCheck = 0;
    login->CheckActivation(true);
    ASSERT_TRUE(RunUntil([this] { return message->text.starts_with("Congratulations!"); }));
    EXPECT_EQ(Prefs::GetInt("activated"), 1);
    EXPECT_TRUE(Green(*panel->activationLED));
}

}  // namespace
}  // namespace zorvane
