#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/RecordingAnalyticsSink.h"
#include "src/shell/MainScene.h"
#include "src/shell/SceneLoader.h"
#include "src/shell/TutorialController.h"
#include "tests/support/TestHome.h"
#include "tests/support/WindowDriver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr const char* FLAG =
    "Canvas/PopUps/LocalizationPopUpParent/LocalizationPopUp/Flags/EnglishFlag";
constexpr const char* SLOW = "Canvas/PopUps/SpeedPopUpParent/SpeedPopUp/Slow";
constexpr const char* CONTINUE = "Canvas/MainMenu/MenuButtons/ContinueButton";
constexpr const char* PAGES = "Tutorial/TutorialCanvas/";

// A first start: nothing stored, no data server, speech into a recording.
class FirstStartHome {
  public:
    FirstStartHome() {
        ClassState::ResetAll();
        TtfFontBackend::InstallShared();
        Paths::Configure(home.Path());
        Prefs::Open(home.Path() / "prefs.sqlite");
        Analytics::SetSink(std::make_shared<RecordingAnalyticsSink>());
        SpeechService::Install(std::make_unique<RecordingSpeech>());
        setenv("ZORVANE_SERVER_DATABASEURL", "", 1);
    }
    ~FirstStartHome() {
        unsetenv("ZORVANE_SERVER_DATABASEURL");
        Prefs::Close();
        Paths::Configure(std::nullopt);
    }
    const std::filesystem::path& Path() const { return home.Path(); }

  private:
    zvtest::TestHome home;
};

// What the start stored, read before the run ends.
struct Answers {
    int languageChosen = -1;
    int easyMode = -1;
    int steeringLearnt = -1;
};

// Quits a few frames after the driver is through, keeping the answers of that moment.
class StopWhenDone : public Behaviour {
  public:
    std::atomic<bool>* done = nullptr;
    Answers* answers = nullptr;
    int tail = 0;
    void LateUpdate() override {
        tail = *done ? tail + 1 : 0;
        if (tail == 5) {
            *answers = {Prefs::GetInt("HasInitialLanguageBeenSelected", -1),
                        Prefs::GetInt("IsEasyMode", -1),
                        Prefs::GetInt(zorvane::TutorialController::INPUT_KEY, -1)};
            FrameLoop::Quit();
        }
    }
};

std::string Click(Vector2 at) {
    return fmt::format("xdotool mousemove --window $w {} {} click 1", std::lround(at.x),
                       std::lround(at.y));
}

// Held for a few frames: a press and release inside one frame is no move.
std::string Key(const char* key) {
    return fmt::format("xdotool keydown {0}; sleep 0.15; xdotool keyup {0}", key);
}

// The points to click, found by playing the same start on the headless runner.
struct Points {
    Vector2 flag, slow, play, next0a, next0b, next0c, go;
};

Points FindPoints() {
    FirstStartHome home;
    HeadlessRunner runner;
    const auto shown = [&runner](const std::string& path) {
        return [&runner, path] { return runner.NodeAt(path).ActiveInHierarchy(); };
    };
    const auto tap = [&runner](const std::string& path) {
        const Vector2 at = runner.ScreenPoint(std::string_view(path));
        runner.Tap(at);
        return at;
    };
    Points points;
    runner.Build(zorvane::BuildStartScene);
    EXPECT_TRUE(runner.RunUntil(shown(FLAG), 300));
    runner.WaitSeconds(1);  // the pop-up has settled
    points.flag = tap(FLAG);
    EXPECT_TRUE(runner.RunUntil(shown(SLOW), 300));
    runner.WaitSeconds(1);
    points.slow = tap(SLOW);
    runner.WaitSeconds(2);
    points.play = tap(CONTINUE);
    EXPECT_TRUE(runner.RunUntil(shown(std::string(PAGES) + "Instructions0a"), 1200));
    runner.Wait();
    points.next0a = tap(std::string(PAGES) + "Instructions0a/Card/Next");
    points.next0b = tap(std::string(PAGES) + "Instructions0b/Card/Next");
    points.next0c = tap(std::string(PAGES) + "Instructions0c/Card/Next");
    points.go = tap(std::string(PAGES) + "Instructions0d/Card/Go");
    EXPECT_TRUE(runner.NodeAt(std::string(PAGES) + "LeftTap").ActiveInHierarchy());
    EXPECT_EQ(engine::Prefs::GetInt("IsEasyMode", -1), 1);
    runner.Shutdown();
    return points;
}

// A first start in the window, driven by xdotool: the language pop-up, the speed question,
// the tutorial's pages, its tap guides and the first steered block, each step taken from the
// window (ImageMagick's import) and kept side by side in one strip.
TEST(WindowFirstStart, LanguageSpeedAndTheTutorialsFirstStepsMakeOneStrip) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    ASSERT_EQ(std::system("command -v xdotool import montage >/dev/null"), 0);
    const Points at = FindPoints();

    const std::filesystem::path shots = zvtest::BinaryDir() / "screenshots" / "first-start";
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"sleep 2.5", "1-language"},
        {Click(at.flag) + "; sleep 1.5", "2-speed"},
        {Click(at.slow) + "; sleep 2.5; " + Click(at.play) + "; sleep 6", "3-welcome"},
        {Click(at.next0a) + "; sleep 0.8", "4-merge"},
        {Click(at.next0b) + "; sleep 0.8", "5-words"},
        {Click(at.next0c) + "; sleep 0.8", "6-steer"},
        {Click(at.go) + "; sleep 1.2", "7-left"},
        {"xdotool windowfocus --sync $w; " + Key("Left") + "; sleep 1", "8-right"},
        {Key("Right") + "; sleep 1", "9-down"},
        {"xdotool keydown Down; sleep 0.7; xdotool keyup Down; sleep 1.5", "10-steered"},
    };
    std::string script = fmt::format(
        "set -e; w=$(timeout 60 xdotool search --sync --onlyvisible --classname "
        "'^shell_window_tests$' | head -1); ");
    for (const auto& [action, name] : steps) {
        script +=
            fmt::format("{}; import -window $w '{}'; ", action, (shots / (name + ".png")).string());
    }

    FirstStartHome home;
    Random::InitState(3);
    Answers answers;
    zvtest::WindowDriver driver(home.Path() / "drive.sh", script);
    SceneRunOptions options;
    options.frames.frames = 20000;  // a stop should the driver hang
    const auto build = [&](Scene& start) {
        zorvane::BuildStartScene(start);
        zorvane::SceneLoader::mainGame = [&](Scene& scene) {
            zorvane::BuildMainScene(scene);
            StopWhenDone& stop = scene.CreateNode("Stop").AddComponent<StopWhenDone>();
            stop.done = &driver.done;
            stop.answers = &answers;
            driver.Start();
        };
    };
    EXPECT_EQ(SdlSceneRunner::Run(build, options), 0);
    ASSERT_EQ(driver.Finish(), 0);
    EXPECT_EQ(answers.languageChosen, 1);
    EXPECT_EQ(answers.easyMode, 1) << "slow";
    EXPECT_EQ(answers.steeringLearnt, 1);

    std::string montage =
        "montage -font /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf -pointsize 22 "
        "-background '#1d1d2b' -fill white";
    for (const auto& [action, name] : steps) {
        montage += fmt::format(" -label '{}' '{}'", name.substr(name.find('-') + 1),
                               (shots / (name + ".png")).string());
    }
    const std::filesystem::path strip = zvtest::BinaryDir() / "screenshots" / "first-start.png";
    montage += fmt::format(" -tile 5x2 -geometry 270x480+6+6 '{}'", strip.string());
    ASSERT_EQ(std::system(montage.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(strip));
}

}  // namespace
