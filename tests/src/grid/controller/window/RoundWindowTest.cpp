#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/InputRecording.h"
#include "src/shell/SceneLoader.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/src/grid/controller/window/FreshHome.h"
#include "tests/support/WindowDriver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

namespace {

using namespace engine;
using zvtest::FreshHome;

constexpr uint32_t SEED = 11;

// Quits a few frames after the driver is through, keeping the grid dump of that moment; until
// then tells the driver the round's clock, whether the round has initialised, the blocks that
// began to fall and the falling one's column, and notes the column each block landed in.
class StopWhenDone : public Behaviour {
  public:
    zvtest::WindowDriver* driver = nullptr;
    std::string* dump = nullptr;
    std::vector<int>* landings = nullptr;
    int tail = 0;
    int falls = 0;
    int column = -1;
    void LateUpdate() override {
        const zorvane::BlockGridController& round = *zorvane::BlockGridController::current;
        const bool falling =
            round.State() == zorvane::BlockGridController::GAMEPLAY_STATE::CONTROLLED_FALL;
        if (falling) {
            falls += column < 0;
            column = round.GetColumnOfControlledBlock();
        } else if (column >= 0) {
            landings->push_back(column);
            column = -1;
        }
        driver->Report(fmt::format("ms={} ready={} falls={} column={}",
                                   std::lround(Time::time * 1000), int{round.HasInitRun()}, falls,
                                   column));
        tail = driver->done ? tail + 1 : 0;
        if (tail == 5) {
            *dump = round.Model().ToString();
            FrameLoop::Quit();
        }
    }
};

// Three blocks steered to the left wall with the arrow keys and dropped with Down, in the
// window; the recorded session replayed headless ends on the same grid, and replayed in the
// window it gives the round's picture.
TEST(WindowRound, ARecordedSessionSteeringThreeBlocksReplaysToTheSameGrid) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0);
    Vector2 button;
    {
        FreshHome home;
        HeadlessRunner layout;
        layout.Build(zorvane::BuildStartScene);
        layout.WaitSeconds(1.6);
        button = layout.ScreenPoint(zvtest::CONTINUE_BUTTON);
        layout.Shutdown();
    }
    // Each block: Left held until the game shows the step, until it stands in column 0 (a
    // press and release inside one frame would be no step, and a step held past the key's
    // repeat time only meets the wall sooner), then Down held until the next one falls.
    std::string block;
    for (int i = 1; i <= 3; ++i) {
        block += fmt::format(
            "await '[ $falls -ge {0} ]'; "
            "while [ $column -gt 0 ]; do c=$column; xdotool keydown Left; "
            "await \"[ \\$column -lt $c -o \\$falls -gt {0} ]\"; xdotool keyup Left; done; "
            "xdotool keydown Down; await '[ $falls -gt {0} ]'; xdotool keyup Down; ",
            i);
    }
    const std::string script = fmt::format(
        "set -e; w=$(timeout 60 xdotool search --sync --onlyvisible --classname "
        "'^grid_controller_window_tests$' | head -1); "
        "await '[ $ready -eq 1 -a $ms -ge 1800 ]'; xdotool mousemove --window $w {} {} click 1; "
        "await '[ $falls -ge 1 ]'; xdotool windowfocus --sync $w; {}",
        std::lround(button.x), std::lround(button.y), block);

    const std::filesystem::path session =
        std::filesystem::temp_directory_path() / fmt::format("round-{}.input", ::getpid());
    std::string windowDump;
    std::vector<int> landings;
    {
        FreshHome windowHome;
        Random::InitState(SEED);
        zvtest::WindowDriver driver(windowHome.Path() / "drive.sh", script);
        SceneRunOptions options;
        options.record = session;
        options.frames.frames = 20000;  // a stop should the driver hang
        const auto build = [&](Scene& start) {
            zorvane::BuildStartScene(start);
            zorvane::SceneLoader::mainGame = [&](Scene& scene) {
                zorvane::BuildMainScene(scene);
                StopWhenDone& stop = scene.CreateNode("Stop").AddComponent<StopWhenDone>();
                stop.driver = &driver;
                stop.dump = &windowDump;
                stop.landings = &landings;
                driver.Start();
            };
        };
        EXPECT_EQ(SdlSceneRunner::Run(build, options), 0);
        ASSERT_EQ(driver.Finish(), 0);
        ASSERT_TRUE(driver.done);
    }
    ASSERT_FALSE(windowDump.empty());
    ASSERT_GE(landings.size(), 3u);
    EXPECT_THAT(std::vector<int>(landings.begin(), landings.begin() + 3),
                testing::ElementsAre(0, 0, 0));
    std::string error;
    const auto recording = InputRecording::Load(session, error);
    ASSERT_TRUE(recording) << error;

    std::string replayDump;
    {
        FreshHome replayHome;
        HeadlessRunner replay(RunnerOptions{.seed = SEED});
        replay.Build(zorvane::BuildStartScene);
        replay.Replay(*recording);
        replayDump = zorvane::BlockGridController::current->Model().ToString();
        replay.Shutdown();
    }
    EXPECT_EQ(replayDump, windowDump);

    // The same session in the window once more, for the picture of its last frame.
    FreshHome pictureHome;
    SceneRunOptions options;
    options.replay = *recording;
    options.frames.frames = static_cast<int>(recording->Size());
    const std::filesystem::path png = zvtest::BinaryDir() / "screenshots" / "round.png";
    std::filesystem::create_directories(png.parent_path());
    options.frames.screenshot = png;
    EXPECT_EQ(SdlSceneRunner::Run(zorvane::BuildStartScene, options), 0);
    EXPECT_TRUE(std::filesystem::exists(png));
    std::filesystem::remove(session);
}

}  // namespace
