#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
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

#include <array>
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
constexpr const char* LEFT_TAP = "Tutorial/TutorialCanvas/LeftTap";
constexpr const char* RIGHT_TAP = "Tutorial/TutorialCanvas/RightTap";
constexpr const char* DOWN_TAP = "Tutorial/TutorialCanvas/DownTap";

// What the driver waits on: for each of these, the milliseconds of frame time it has been shown
// (0 while hidden), under its name.
constexpr std::array<std::pair<const char*, const char*>, 9> WATCHED = {{
    {"language", FLAG},
    {"speed", SLOW},
    {"welcome", "Tutorial/TutorialCanvas/Instructions0a"},
    {"merge", "Tutorial/TutorialCanvas/Instructions0b"},
    {"words", "Tutorial/TutorialCanvas/Instructions0c"},
    {"steer", "Tutorial/TutorialCanvas/Instructions0d"},
    {"left", LEFT_TAP},
    {"right", RIGHT_TAP},
    {"down", DOWN_TAP},
}};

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

// Quits a few frames after the driver is through, keeping the answers of that moment; until
// then tells the driver the frame, the clock and how long each watched node has shown.
class StopWhenDone : public Behaviour {
  public:
    zvtest::WindowDriver* driver = nullptr;
    Answers* answers = nullptr;
    int tail = 0;
    std::array<double, WATCHED.size()> shownSince{};
    void LateUpdate() override {
        // The tutorial's pages stop the game's clock: the waits count the frames' own time.
        const double now = Time::unscaledTime;
        const long ms = std::lround(now * 1000);
        std::string report = fmt::format("frame={} ms={}", Time::frameCount, ms);
        for (size_t i = 0; i < WATCHED.size(); ++i) {
            const Node* watched = node().scene().RootParent().Find(WATCHED[i].second);
            const bool shown = watched && watched->ActiveInHierarchy();
            shownSince[i] = shown ? (shownSince[i] > 0 ? shownSince[i] : now + 1e-3) : 0;
            report += fmt::format(" {}={}", WATCHED[i].first,
                                  shown ? std::lround((now - shownSince[i]) * 1000) + 1 : 0);
        }
        driver->Report(report);
        tail = driver->done ? tail + 1 : 0;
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

// Held for a few frames from the latest report: a press and release inside one frame is no move.
std::string Key(const char* key) {
    return fmt::format(
        "await true; f=$frame; xdotool keydown {0}; await \"[ \\$frame -ge $((f + 3)) ]\"; xdotool "
        "keyup {0}",
        key);
}

// Until `name` has shown for `ms` of game time.
std::string Shown(const char* name, int ms) {
    return fmt::format("await '[ ${} -ge {} ]'", name, ms);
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
    // Each step waits until the window shows its answer and it has settled.
    const std::vector<std::pair<std::string, std::string>> steps = {
        {Shown("language", 1000), "1-language"},
        {Click(at.flag) + "; " + Shown("speed", 1000), "2-speed"},
        {Click(at.slow) +
             "; await '[ $speed -eq 0 ]'; t=$ms; await \"[ \\$ms -ge $((t + 2000)) ]\"; " +
             Click(at.play) + "; " + Shown("welcome", 1500),
         "3-welcome"},
        {Click(at.next0a) + "; " + Shown("merge", 800), "4-merge"},
        {Click(at.next0b) + "; " + Shown("words", 800), "5-words"},
        {Click(at.next0c) + "; " + Shown("steer", 800), "6-steer"},
        {Click(at.go) + "; " + Shown("left", 1200), "7-left"},
        {"xdotool windowfocus --sync $w; " + Key("Left") + "; " + Shown("right", 1000), "8-right"},
        {Key("Right") + "; " + Shown("down", 1000), "9-down"},
        {"xdotool keydown Down; await '[ $down -eq 0 ]'; xdotool keyup Down; t=$ms; "
         "await \"[ \\$ms -ge $((t + 1500)) ]\"",
         "10-steered"},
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
            stop.driver = &driver;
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
