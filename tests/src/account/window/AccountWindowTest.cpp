/*
 * Plays one whole account session in the real game window: sign-up, activation, log-out, and a
 * login that brings in another machine's progress. The game runs on the test's own thread, while a
 * driver thread sends taps and keys through the X display and takes the pictures. The driver never
 * touches scene objects directly; it asks the game's thread for a copy of what is shown and polls
 * that copy until a step's result appears. A step that fails throws, which ends the driver's
 * steps, and the driver then asks the frame loop to quit. The test thread joins the driver before
 * it looks at the recorded failure.
 */
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/RecordingAnalyticsSink.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/LoginSaveController.h"
#include "src/account/LoginSystem.h"
#include "src/grid/model/ModelWiring.h"
#include "src/shell/DataLoadMessageView.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/MainScene.h"
#include "src/shell/SceneLoader.h"
#include "src/shell/ThemeManager.h"
#include "tests/app/journey/GameThread.h"
#include "tests/app/journey/Journey.h"
#include "tests/app/journey/Player.h"
#include "tests/server/AccountServer.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using zvtest::GameThread;
using zvtest::Journey;
using zvtest::Look;
using zvtest::Player;

constexpr const char* OPENER = "Canvas/MainMenu/UpperMenuButtons/LoginButton";
// Ends in a slash because the paths of the form's nodes are appended to it directly.
constexpr const char* PANEL = "Canvas/PopUps/LoginSavePopUpParent/LoginSavePopUp/";
constexpr const char* BOX_OK = "Canvas/DataLoadMessageView/Box/OKButton";
constexpr double REPLY_SECONDS = 30;  // a login hashes the password on a loaded machine

const std::string kEmail = "mika@example.com";
const std::string kPassword = "kanji-2048";

// What the panel and the loading box show, read on the game's main thread.
struct Shown {
    bool loggedIn = false;
    bool activated = false;  // the light
    bool saved = false;      // a save time shown
    std::string message;
    std::string typedEmail;
    std::string boxMessage;  // "" while the box is closed
    bool uploading = false;
    bool languageReady = false;
};

// Copies the state in one call on the game's thread, so the fields belong to the same moment and
// no scene pointer reaches the driver. An object that is not found leaves its fields at their
// defaults. A current scene must exist, which holds because the driver starts only after the main
// scene is built.
Shown Read() {
    return GameThread::Call([] {
        Shown shown;
        engine::Scene& scene = *engine::Scene::Current();
        if (auto* panel = scene.FindObjectOfType<zorvane::LoginSaveController>(true)) {
            shown.loggedIn = panel->loggedInObjectsHolder->activeSelf();
            // The light has no flag of its own to read here; its colour is compared with the
            // active one.
            shown.activated =
                panel->activationLED->color == zorvane::LoginSaveController::activeLEDColor;
            shown.saved = !panel->lastSaveTimeText->text.empty();
            shown.message = panel->warningMsg->text;
            shown.typedEmail = panel->emailField->text();
        }
        // A closed box leaves the text empty even if it still holds its last message, so waiting
        // for "" means waiting for the box to close.
        if (auto* box = scene.FindObjectOfType<zorvane::DataLoadMessageView>(true);
            box && box->IsOpen()) {
            shown.boxMessage = box->message();
        }
        if (auto* login = scene.FindObjectOfType<zorvane::LoginSystem>()) {
            shown.uploading = login->isCheckingJSON;
        }
        shown.languageReady = zorvane::LocalizationView::HasCompletedOnce();
        return shown;
    });
}

// Until the panel or the box shows what `done` asks, for at most `seconds` of real time.
Shown AwaitShown(Player& player, const std::function<bool(const Shown&)>& done, double seconds,
                 const std::string& what) {
    Shown shown = Read();
    // The limit is measured on the clock that comes with the player's pictures, not in frames of
    // the game.
    const double end = player.See().seconds + seconds;
    // The state is tested before the clock, so one that arrives with the last read still counts
    // although the time is up.
    while (!done(shown)) {
        if (player.See().seconds > end) {
            throw zvtest::StepFailed(what + " never showed; the message line: " + shown.message);
        }
        shown = Read();
    }
    return shown;
}

// Types once the tap has focused the field: keys before it would go nowhere.
void TypeInto(Player& player, zvtest::XSession& window, const char* field,
              const std::string& text) {
    const std::string path = std::string(PANEL) + field;
    player.Tap(path);
    player.Await(
        [&path](const Look&) {
            // Focus is read on the game's thread. A node not found counts as not focused yet, but
            // a node that is found must carry an InputField.
            return GameThread::Call([&path] {
                const engine::Node* node = engine::Scene::Current()->RootParent().Find(path);
                return node && node->GetComponent<engine::InputField>()->isFocused();
            });
        },
        Player::ANSWER_SECONDS, path + " focused");
    // The keys go to the window and not to a node, so they land in whichever field has the focus
    // at that moment.
    window.Type(text);
}

// Throws where a test assertion would only leave the current function, so a failed check ends all
// the remaining steps and its text reaches the recorded failure.
void Require(bool holds, const std::string& what) {
    if (!holds) {
        throw zvtest::StepFailed(what);
    }
}

// The player of the first machine: signs up, activates from the mail, logs out, and logs in
// again after a second machine has stored a higher score.
void SignUpLogOutLogIn(Player& player, zvtest::XSession& window, zvtest::AccountServer& server) {
    // The language files may load behind an open box, so both conditions must hold before the
    // first tap; otherwise the box could still cover the menu.
    AwaitShown(
        player, [](const Shown& s) { return s.languageReady && s.boxMessage.empty(); }, 120,
        "the title after the language files");
    player.Tap(OPENER);
    player.Await([](const Look& look) { return look.popUp == "LoginSavePopUp"; },
                 Player::ANSWER_SECONDS, "the account panel");
    player.Shot("logged-out");

    TypeInto(player, window, "LoggedOut/Email", kEmail);
    TypeInto(player, window, "LoggedOut/Password", kPassword);
    TypeInto(player, window, "LoggedOut/PasswordAgain", kPassword);
    // Typed keys arrive as window events and are handled in later frames, so the text is read back
    // before the picture is taken.
    AwaitShown(
        player, [](const Shown& s) { return s.typedEmail == kEmail; }, Player::ANSWER_SECONDS,
        "the typed address");
    player.Shot("form-masked");

    player.Tap(std::string(PANEL) + "LoggedOut/RegisterButton");
    // Registration switches the layout first and the upload follows, so the save time and the end
    // of the upload are awaited too. The picture then shows a settled panel with the light still
    // red.
    AwaitShown(
        player, [](const Shown& s) { return s.loggedIn && s.saved && !s.uploading; }, REPLY_SECONDS,
        "the new account's first upload");
    player.Shot("registered-red");

    // Activates at the server only. The panel learns of it through the refresh button tapped next.
    Require(server.Activate().status == 200, "the activation link");
    player.Tap(std::string(PANEL) + "LoggedIn/Buttons/ActivationRefreshButton");
    AwaitShown(
        player, [](const Shown& s) { return s.activated; }, REPLY_SECONDS, "the activation");
    player.Shot("activated-green");

    player.Tap(std::string(PANEL) + "LoggedIn/Buttons/LogOutButton");
    AwaitShown(
        player, [](const Shown& s) { return !s.loggedIn; }, Player::ANSWER_SECONDS,
        "the logged-out layout");
    // Meanwhile the second machine gets further.
    const std::string token = zvtest::AccountServer::TokenOf(server.Login(kEmail, kPassword).text);
    // The second machine is played by direct calls to the server with a token of its own. Its 5000
    // lies above the first machine's score, which makes the next login load data instead of saving
    // it.
    Require(
        server.UploadSave(kEmail, token, zvtest::AccountServer::Payload(5000), 5000).text == "1",
        "the second machine's upload");

    // Only the password is typed again: log-out empties that field, while the address stays in its
    // own.
    TypeInto(player, window, "LoggedOut/Password", kPassword);
    player.Tap(std::string(PANEL) + "LoggedOut/LoginButton");
    AwaitShown(
        player, [](const Shown& s) { return s.boxMessage == "Data loaded from server!"; },
        REPLY_SECONDS, "the reload of the second machine's progress");
    player.Shot("data-loaded");
    try {
        player.Tap(BOX_OK);
    } catch (const zvtest::StepFailed&) {
        // Its countdown was quicker than the picture on a loaded machine.
    }
    // Holds for both ways of closing, by the tap or by the countdown.
    AwaitShown(
        player, [](const Shown& s) { return s.boxMessage.empty(); }, REPLY_SECONDS,
        "the box closed");
    // The opener is tapped only if the panel is not the pop-up on show, so the step works whether
    // or not the reload has closed it.
    if (player.See().popUp != "LoginSavePopUp") {
        player.Tap(OPENER);
    }
    AwaitShown(
        player, [](const Shown& s) { return s.loggedIn; }, Player::ANSWER_SECONDS,
        "the logged-in layout");
    player.Shot("logged-in");
    // Both values are read in one call on the game's thread, so no upload or reload can fall
    // between them.
    const auto [email, score] = GameThread::Call([] {
        return std::pair(engine::Prefs::GetString("email"), engine::Prefs::GetInt("totalScore"));
    });
    Require(email == kEmail && score == 5000,
            "the account's address and the second machine's score stored");
}

// One start of the program in the window against the account service, its steps on a driver
// thread from the moment the main scene is built.
TEST(WindowAccounts, SignsUpLogsOutAndLogsInThroughThePanel) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    // The chosen look sets window size, language and theme. Its suffix names the picture folder,
    // so runs with different looks keep separate pictures.
    const Journey& look = Journey::Chosen();
    const std::filesystem::path shots =
        zvtest::BinaryDir() / "screenshots" / ("accounts" + look.suffix);
    // Removes an earlier run's pictures, which could otherwise pass for steps that this run never
    // reached.
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    zvtest::AccountServer server;
    server.PointGameHere();
    zvtest::TestHome home;
    engine::ClassState::ResetAll();
    zorvane::ModelWiring wiring;
    ASSERT_TRUE(engine::TtfFontBackend::InstallShared());
    engine::Paths::Configure(home.Path());
    engine::Prefs::Open(home.Path() / "prefs.sqlite");
    // Stored before any scene is built, so the game starts with its language and theme already
    // chosen. Any look other than German runs in English.
    engine::Prefs::SetInt("HasInitialLanguageBeenSelected", 1);
    engine::Prefs::SetString("localization", look.language == "German" ? "DE" : "EN");
    engine::Prefs::SetInt("theme", look.dark ? zorvane::ThemeManager::DARK : 0);
    engine::Analytics::SetSink(std::make_shared<engine::RecordingAnalyticsSink>());
    engine::SpeechService::Install(std::make_unique<engine::RecordingSpeech>());

    // Written by the driver and read here only after the join, so it needs no lock.
    std::string failure;
    std::thread driver;
    // The inner handler needs the player for a last picture; the outer one covers a window or
    // player that cannot be set up, and a failure of that last picture, hence the appending. An
    // exception leaving the thread would end the process. Quit is posted after either outcome, or
    // the game would run on to its frame limit.
    const auto drive = [&] {
        try {
            zvtest::XSession window("account_window_tests");
            Player player(window, shots, 0);
            try {
                SignUpLogOutLogIn(player, window, server);
            } catch (const std::exception& failed) {
                failure = failed.what();
                player.ShotNow("stopped");
            }
        } catch (const std::exception& failed) {
            failure += failed.what();
        }
        engine::MainThread::Post(engine::FrameLoop::Quit);
    };
    engine::SceneRunOptions options;
    options.frames.frames = 200000;  // a stop should everything else hang
    options.window.width = look.width;
    options.window.height = look.height;
    const auto build = [&](engine::Scene& scene) {
        zorvane::BuildStartScene(scene);
        // The start scene comes first and the loader calls this hook for the main scene. The
        // driver must not be running already when it is assigned, because assigning over a
        // joinable std::thread ends the process.
        zorvane::SceneLoader::mainGame = [&](engine::Scene& main) {
            zorvane::BuildMainScene(main);
            driver = std::thread(drive);
        };
    };
    // Blocks until the driver's quit or the frame limit.
    EXPECT_EQ(engine::SdlSceneRunner::Run(build, options), 0);
    // If the main scene was never reached there is no thread to join; a started one must be joined
    // before its variable goes out of scope.
    if (driver.joinable()) {
        driver.join();
    }
    EXPECT_EQ(failure, "");
    // Preferences, paths and server addresses are shared by the whole process and are put back for
    // the tests that follow.
    engine::Prefs::Close();
    engine::Paths::Configure(std::nullopt);
    zvtest::AccountServer::UnsetGameAddresses();
}

}  // namespace
