/*
 * Drives the demo by node path instead of by coordinates, then plays one session three ways: live
 * in a window while it is recorded, replayed headless, and replayed in a window. Every drawn frame
 * becomes a list of text lines, and the lists must be equal frame by frame. That only works if the
 * runs start alike, so the class state is reset between them, the shared fonts are installed again
 * and the same seed is used.
 */
#include "app/DemoScene.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/InputRecording.h"
#include "tests/engine/backend/sdl/demo/DemoFixture.h"
#include "tests/support/TestHome.h"
#include "tests/support/WindowDriver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace engine;

// These must match the node names in the demo scene; a path that leads nowhere throws
// std::invalid_argument.
constexpr const char* BUTTON = "Canvas/Tabs/Page/Button";
constexpr const char* SLIDER_AREA = "Canvas/Tabs/Page/Slider/Handle Area";
constexpr const char* HANDLE = "Canvas/Tabs/Page/Slider/Handle Area/Handle";
constexpr const char* FIELD = "Canvas/Tabs/Page/InputField";
constexpr uint32_t SEED = zvtest::DEMO_SEED;

// One drawn thing as a line, so frames compare with readable differences.
std::string Describe(const DrawRecord& r) {
    auto rect = [](const Rect& b) {
        return fmt::format("{} {} {} {}", b.x, b.y, b.width, b.height);
    };
    auto color = [](const Color& c) { return fmt::format("{} {} {} {}", c.r, c.g, c.b, c.a); };
    // fmt prints a float in the shortest form that reads back as the same value, so the comparison
    // is exact, without tolerance. What isn't printed here isn't compared. A record without a clip
    // gives "clip[]", which differs from an empty clip's "clip[0 0 0 0]".
    return fmt::format("{} [{}] {} {} r{} o{} f{} {}/{}/{} clip[{}] {} \"{}\"",
                       static_cast<int>(r.kind), rect(r.bounds), color(r.color),
                       color(r.colors.bottomRight), r.radius, r.outline, r.fillAmount,
                       r.order.group, r.order.layer, r.order.order, r.clip ? rect(*r.clip) : "",
                       r.visible, r.text);
}

// Keeps every frame it is given, described.
class FrameLog : public RecordingRenderer {
  public:
    // The base class has to draw first, as LastFrame is read right after. The background is the
    // first line, so even a frame with nothing drawn leaves one entry and the frame count stays
    // true.
    void Draw(const DrawList& list, Color background) override {
        RecordingRenderer::Draw(list, background);
        std::vector<std::string> lines{color(background)};
        for (const DrawRecord& r : LastFrame()) {
            lines.push_back(Describe(r));
        }
        frames.push_back(std::move(lines));
    }
    // Entry i is frame i + 1; the size right after a draw is thus the number of the frame just
    // drawn.
    std::vector<std::vector<std::string>> frames;

  private:
    static std::string color(const Color& c) {
        return fmt::format("{} {} {} {}", c.r, c.g, c.b, c.a);
    }
};

// Where 80 % of the slider's travel lies on screen.
Vector2 SliderAt(HeadlessRunner& runner, float share) {
    // The share runs from 0 at the left end to 1 at the right: for an area at x 100 that is 300
    // wide, 0.8 gives 340. Callers build the scene and wait before asking, so that it is laid out.
    const Rect area = runner.ScreenRect(SLIDER_AREA);
    return {area.x + share * area.width, area.Center().y};
}

using DemoScript = zvtest::DemoFixture;

TEST_F(DemoScript, TapsDragsTypesAndEscapesByNodePath) {
    for (int i = 0; i < 3; ++i) {
        runner.Tap(BUTTON);
    }
    EXPECT_EQ(Shown("クリック 3 回"), 1u);

    runner.Drag(HANDLE, SliderAt(runner, 0.8f));
    EXPECT_EQ(Shown("音量 Volume 80%"), 1u);

    runner.Tap(FIELD);
    runner.Type("abc");
    runner.Key(Key::Return);  // ends the edit keeping "abc"
    runner.Tap(FIELD);
    runner.Type("de");
    EXPECT_EQ(Shown("abcde"), 1u);
    runner.Key(Key::Escape);  // ends the edit, back to the text it started with
    runner.Wait(3);
    EXPECT_EQ(Shown("abcde"), 0u);
    EXPECT_EQ(Shown("abc"), 1u);
    EXPECT_EQ(Shown("クリック 3 回"), 1u) << "Escape is pressed once, not in every later frame";
    EXPECT_FALSE(runner.NodeAt(FIELD).Find("Text/Caret")->activeSelf());
}

TEST_F(DemoScript, AMissingNodePathIsAScriptError) {
    EXPECT_THROW(runner.Tap("Canvas/Tabs/Nothing"), std::invalid_argument);
    EXPECT_THROW(runner.Tap("Tiles"), std::invalid_argument) << "a world node has no rect";
}

// The same session in the window (driven through the X server by xdotool, recorded) and
// replayed headless from the file gives the same draw list in every frame.
TEST(WindowDemoScript, RecordedSessionReplaysHeadlessFrameForFrame) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0)
        << "xdotool is in scripts/packages.txt";
    ASSERT_TRUE(TtfFontBackend::InstallShared());
    // xdotool knows nothing of nodes, so a headless run of the same scene supplies the screen
    // points first: 0 the button, 1 the field, 2 the slider's handle, 3 the 80 % mark.
    std::vector<Vector2> points;
    {
        HeadlessRunner layout;
        layout.Build(zorvane::BuildDemoScene);
        layout.Wait();
        points = {layout.ScreenPoint(BUTTON), layout.ScreenPoint(FIELD), layout.ScreenPoint(HANDLE),
                  SliderAt(layout, 0.8f)};
        layout.Shutdown();
    }
    // Gives "x y" in whole pixels for the placeholders {0} to {3} of the script; its doubled
    // braces come out of fmt as single shell braces. The script's frames function notes the
    // current frame and waits for more: called with 3 at frame 40, it goes on once frame 43 is
    // reported.
    auto at = [&](size_t i) {
        return fmt::format("{} {}", std::lround(points[i].x), std::lround(points[i].y));
    };
    // Each step waits some frames for the window to take the input before the next.
    const std::string script = fmt::format(
        "set -e; w=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvane$' | head -1); "
        "frames() {{ await true; f=$frame; await \"[ \\$frame -ge $((f + $1)) ]\"; }}; "
        "for i in 1 2 3; do xdotool mousemove --window $w {0} click 1; frames 3; done; "
        "xdotool mousemove --window $w {2} mousedown 1; frames 3; "
        "xdotool mousemove --window $w {3}; frames 3; xdotool mouseup 1; frames 3; "
        "xdotool mousemove --window $w {1} click 1; frames 3; "
        "xdotool windowfocus --sync $w type --delay 60 abc; frames 3; "
        "xdotool key Escape; frames 10",
        at(0), at(1), at(2), at(3));

    ClassState::ResetAll();  // fonts too: installed again for the window
    ASSERT_TRUE(TtfFontBackend::InstallShared());
    // The same seed that the headless replay gets through its options; with another, the random
    // parts of the scene could differ between the logs.
    Random::InitState(SEED);
    zvtest::TestHome home;
    zvtest::WindowDriver driver(home.Path() / "drive.sh", script);
    // Tells the driver the frame; frames go on until it is through, then a few more to show the
    // last input.
    class WindowLog : public FrameLog {
      public:
        explicit WindowLog(zvtest::WindowDriver& driver) : driver(driver) {}
        // Logs first, so that the number reported to the driver is that of this frame, counted
        // from 1. The tail is 1 in the first frame drawn after the driver is done and reaches 5
        // four frames later. Testing for exactly 5 asks to quit once, not again in each frame that
        // may follow.
        void Draw(const DrawList& list, Color background) override {
            FrameLog::Draw(list, background);
            driver.Report(fmt::format("frame={}", frames.size()));
            tail = driver.done ? tail + 1 : 0;
            if (tail == 5) {
                FrameLoop::Quit();
            }
        }
        zvtest::WindowDriver& driver;
        int tail = 0;
    } window(driver);
    // Has to come before Run, which returns only when the loop has ended. The script can start
    // early because its search waits for the window to appear.
    driver.Start();
    const std::filesystem::path file = home.Path() / "session.input";
    SceneRunOptions options;
    options.record = file;
    options.frames.frames = 3000;  // a stop should the driver hang
    options.frames.mirror = &window;
    EXPECT_EQ(SdlSceneRunner::Run(zorvane::BuildDemoScene, options), 0);
    ASSERT_EQ(driver.Finish(), 0);
    ASSERT_TRUE(driver.done) << "the window ran out of frames before the driver was through";

    std::string error;
    auto recording = InputRecording::Load(file, error);
    ASSERT_TRUE(recording) << error;
    // One recorded input for each drawn frame: the replays below can only line up with the
    // window's log if this holds.
    ASSERT_EQ(recording->Size(), window.frames.size());
    int presses = 0;
    int escapes = 0;
    for (const auto& frame : recording->Frames()) {
        // Only Down records count, so the slider drag is one press however many moves it has. The
        // Escape count likewise leaves out the key's release.
        presses += static_cast<int>(
            std::count_if(frame.input.pointers.begin(), frame.input.pointers.end(),
                          [](const PointerRecord& p) { return p.phase == PointerPhase::Down; }));
        escapes += static_cast<int>(
            std::count_if(frame.input.keys.begin(), frame.input.keys.end(),
                          [](const KeyRecord& k) { return k.key == Key::Escape && k.down; }));
    }
    EXPECT_EQ(presses, 5) << "three taps, the drag and the field";
    EXPECT_EQ(escapes, 1);
    ClassState::ResetAll();
    ASSERT_TRUE(TtfFontBackend::InstallShared());  // the replay lays texts out as the window did
    FrameLog headless;
    {
        RunnerOptions runnerOptions;
        runnerOptions.seed = SEED;
        HeadlessRunner replay(runnerOptions);
        // Hooked up before Build and Replay so that no frame is missed, as the number of logged
        // frames has to match the window's.
        replay.OnAfterFrame.Add([&](int) { headless.DrawScene(replay.scene()); });
        replay.Build(zorvane::BuildDemoScene);
        replay.Replay(*recording);
        replay.Shutdown();
    }
    // Stops here if the counts differ, since the loop indexes both logs. Within the loop, the
    // first unequal frame ends the test instead of reporting every later one too.
    ASSERT_EQ(headless.frames.size(), window.frames.size());
    for (size_t i = 0; i < window.frames.size(); ++i) {
        ASSERT_EQ(headless.frames[i], window.frames[i]) << "frame " << i + 1;
    }
    // Equal logs alone would also pass if every tap had missed its widget. These texts show that
    // the three clicks and the drag to 80 % took effect.
    EXPECT_EQ(headless.FindTexts("クリック 3 回").size(), 1u);
    EXPECT_EQ(headless.FindTexts("音量 Volume 80%").size(), 1u);

    // Replayed in the window, the window's own input is ignored and the run ends with the file.
    ClassState::ResetAll();  // fonts too: installed again for the window
    ASSERT_TRUE(TtfFontBackend::InstallShared());
    Random::InitState(SEED);
    FrameLog again;
    SceneRunOptions replay;
    // The recording is given away here, so everything that reads it has to come earlier. No frame
    // limit is set for this run.
    replay.replay = std::move(recording);
    replay.frames.mirror = &again;
    EXPECT_EQ(SdlSceneRunner::Run(zorvane::BuildDemoScene, replay), 0);
    ASSERT_EQ(again.frames.size(), window.frames.size());
    for (size_t i = 0; i < window.frames.size(); ++i) {
        ASSERT_EQ(again.frames[i], window.frames[i]) << "frame " << i + 1;
    }
}

}  // namespace
