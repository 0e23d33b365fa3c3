#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/InputRecording.h"
#include "src/shell/SceneLoader.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/src/grid/controller/window/FreshHome.h"
#include "tests/support/WindowDriver.h"

#include <fmt/format.h>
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
const std::string EMPTY = "・";

std::vector<std::string> Rows(const std::string& dump) {
    std::vector<std::string> rows;
    for (size_t start = 0, end; (end = dump.find('\n', start)) != std::string::npos;
         start = end + 1) {
        rows.push_back(dump.substr(start, end - start));
    }
    return rows;
}

// Quits a few frames after the driver is through, keeping the grid dump of that moment.
class StopWhenDone : public Behaviour {
  public:
    std::atomic<bool>* done = nullptr;
    std::string* dump = nullptr;
    int tail = 0;
    void LateUpdate() override {
        tail = *done ? tail + 1 : 0;
        if (tail == 5) {
            *dump = zorvane::BlockGridController::current->Model().ToString();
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
    std::string block;
    for (int i = 0; i < 3; ++i) {
        block +=
            "xdotool key --delay 200 Left Left; sleep 0.2; xdotool keydown Down; sleep 1.2; "
            "xdotool keyup Down; sleep 0.8; ";
    }
    const std::string script = fmt::format(
        "set -e; sleep 0.3; w=$(xdotool search --sync --onlyvisible --classname "
        "'^grid_controller_window_tests$' | head -1); "
        "sleep 1.8; xdotool mousemove --window $w {} {} click 1; sleep 1.2; "
        "xdotool windowfocus --sync $w; {}",
        std::lround(button.x), std::lround(button.y), block);

    const std::filesystem::path session =
        std::filesystem::temp_directory_path() / fmt::format("round-{}.input", ::getpid());
    std::string windowDump;
    {
        FreshHome windowHome;
        Random::InitState(SEED);
        zvtest::WindowDriver driver(windowHome.Path() / "drive.sh", script);
        SceneRunOptions options;
        options.record = session;
        options.frames.frames = 6000;  // a stop should the driver hang
        const auto build = [&](Scene& start) {
            zorvane::BuildStartScene(start);
            zorvane::SceneLoader::mainGame = [&](Scene& scene) {
                zorvane::BuildMainScene(scene);
                StopWhenDone& stop = scene.CreateNode("Stop").AddComponent<StopWhenDone>();
                stop.done = &driver.done;
                stop.dump = &windowDump;
                driver.Start();
            };
        };
        EXPECT_EQ(SdlSceneRunner::Run(build, options), 0);
        ASSERT_EQ(driver.Finish(), 0);
        ASSERT_TRUE(driver.done);
    }
    ASSERT_FALSE(windowDump.empty());
    const std::vector<std::string> rows = Rows(windowDump);
    ASSERT_EQ(rows.size(), 8u) << windowDump;
    // The three went to column 0 (two of them may have merged there); no other column holds any.
    EXPECT_NE(rows[7].substr(0, EMPTY.size()), EMPTY) << windowDump;
    for (const std::string& row : rows) {
        EXPECT_EQ(row.substr(row.size() - 4 * EMPTY.size()), EMPTY + EMPTY + EMPTY + EMPTY)
            << windowDump;
    }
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
