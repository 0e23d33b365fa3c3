/*
 * Sets up the game's account components in a headless scene and lets them talk to a real account
 * server process. The server starts with the fixture, SetUp opens fresh local storage and sets the
 * address, and the test calls Build when it wants the scene. Tests then act on the panel and step
 * frames with RunUntil until a reply has taken effect. Local prefs and server accounts live in
 * separate folders, so either side can be changed alone.
 */
#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/AccountStartUp.h"
#include "src/account/LoginSavePopUp.h"
#include "src/account/LoginSystem.h"
#include "src/account/RegisterSystem.h"
#include "src/account/forgetPassword.h"
#include "src/language/DBManager.h"
#include "src/shell/DataLoadMessageView.h"
#include "tests/server/AccountServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace zorvane {

using LOGIN_MODE = LoginSaveController::LOGIN_MODE;

inline const std::string kAlice = "alice@example.com";
inline const std::string kPassword = "hunter22";

// The game's accounts on the headless runner against the account service process: the item
// store, the account panel wired to the cloud cycle and login, the registration and the
// forgotten-password request, the loading box.
class AccountScene : public testing::Test {
  protected:
    // The server member is already running here, so its port is known. A test that restarts it
    // must set this address again, as the port changes.
    void SetUp() override {
        engine::Paths::Configure(home.Path() / "game");
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        setenv("ZORVANE_SERVER_ACCOUNTBASEURL", (server.BaseUrl() + "account/").c_str(), 1);
    }
    // Prefs are closed while their folder still exists; home is destroyed after this.
    void TearDown() override {
        unsetenv("ZORVANE_SERVER_ACCOUNTBASEURL");
        engine::Prefs::Close();
    }

    // SetUp does not call this, so a test can store prefs before the components exist. Until it
    // runs, the pointers below are null.
    void Build() {
        runner.Build([this](engine::Scene& scene) {
            scene.CreateNode("EventSystem").AddComponent<engine::EventSystem>();
            engine::Node& node = scene.CreateNode("Accounts");
            node.AddComponent<engine::Canvas>();
            node.AddComponent<engine::CanvasScaler>();
            node.AddComponent<DBManager>().encrypt = true;
            login = &node.AddComponent<LoginSystem>();
            registration = &node.AddComponent<RegisterSystem>();
            forgotten = &node.AddComponent<forgetPassword>();
            login->registerSystem = *registration;
            panel = &engine::Instantiate(LoginSavePopUpTemplate, node);
            // Needs the panel and all three components, so it comes after they are created.
            WireAccounts(*panel, *login, *registration, *forgotten);
            message = &*panel->warningMsg;
            email = &*panel->emailField;
            password = &*panel->passwordField;
            again = &*panel->reEnterPasswordField;
            box = &engine::Instantiate(DataLoadMessageViewTemplate, node);
            login->dataLoadMessageView = *box;
        });
    }
    // Compares with the exact colour, so an LED in some third colour is neither Green nor Red.
    static bool Green(const engine::Image& led) {
        return led.color == LoginSaveController::activeLEDColor;
    }
    static bool Red(const engine::Image& led) {
        return led.color == LoginSaveController::inactiveLEDColor;
    }
    // Frames of 1/60 s until `done`, giving the server time to answer; false when it never is.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        // Tests the condition before each frame, so one that already holds costs no frame, and
        // once more after the last. The default limit is 100 seconds of game time but, with 1 ms
        // of sleep per frame, can be as little as about 6 real seconds.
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
        // Waits for the flag to rise and then to fall. Waiting for the fall alone would succeed at
        // once, before the upload had begun.
        return RunUntil([this] { return login->isCheckingJSON; }) &&
               RunUntil([this] { return !login->isCheckingJSON; });
    }
    // Logs this device in as the account, as a login reply would leave it.
    void LogInHere(const std::string& token) {
        // Writes the prefs directly and sends nothing, so the token has to come from the server if
        // its requests are to be accepted.
        engine::Prefs::SetString("email", kAlice);
        engine::Prefs::SetInt("userID", 1);
        engine::Prefs::SetInt("activated", 1);
        engine::Prefs::SetString(LoginSystem::tokenKey, token);
    }
    static std::string TokenOf(const std::string& reply) {
        return zvtest::AccountServer::TokenOf(reply);
    }

    // Destruction runs in reverse, so the runner and its scene go before the prefs folder and the
    // server they use.
    zvtest::AccountServer server;
    zvtest::TestHome home;
    engine::HeadlessRunner runner;
    // These point into the scene, which owns the objects; they are valid only as long as it is.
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

}  // namespace zorvane
