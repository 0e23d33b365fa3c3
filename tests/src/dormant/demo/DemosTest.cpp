/*
 * Drives the demo's event chains, its two-window observer page and its camera fade without a
 * screen. The page tests build a canvas through a headless runner, tap nodes by their path or call
 * a component, and read the state that results. A timed fade moves only as the runner runs frames,
 * so the waits between calls are part of what is checked. The event test needs no scene and counts
 * handler calls in a global.
 */
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "src/dormant/demo/CameraCensorship.h"
#include "src/dormant/demo/EventManager.h"
#include "src/dormant/demo/FadeDemoPage.h"
#include "src/dormant/demo/FadeVolume.h"
#include "src/dormant/demo/GUIWindowRight.h"
#include "src/dormant/demo/ObserverDemoPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace zorvane {
namespace {

// Handlers here are plain functions, which carry no state of their own, so the count is global and
// the test resets it first.
int calls = 0;
void Count() {
    ++calls;
}

TEST(EventManagerTest, ChainsCountEachAddAndAnEmptiedKeyGoes) {
    calls = 0;
    EventManager::AddHandler(EVNT::MyEvent1, Count);
    EventManager::AddHandler(EVNT::MyEvent1, Count);
    EventManager::Broadcast(EVNT::MyEvent1);
    // One broadcast calls the twice-added handler twice. After one removal the next broadcast
    // calls it once, making 3; after the second removal the key is gone and the count stays at 3.
    EXPECT_EQ(calls, 2);
    EventManager::RemoveHandler(EVNT::MyEvent1, Count);
    EventManager::Broadcast(EVNT::MyEvent1);
    EXPECT_EQ(calls, 3);
    EventManager::RemoveHandler(EVNT::MyEvent1, Count);
    EXPECT_FALSE(EventManager::HasEntry(EVNT::MyEvent1));
    EventManager::Broadcast(EVNT::MyEvent1);
    EventManager::RemoveHandler(EVNT::MyEvent2, Count);  // no entry: left alone
    EXPECT_EQ(calls, 3);
}

// A page of the demo on a canvas of the reference size, as the app's demo scene shows it.
class DemoPage : public ::testing::Test {
  protected:
    // The page callback receives a stretched node named "Page" under "Canvas", which is why the
    // tests' node paths start with Canvas/Page. Two frames run before a test touches the page.
    void Build(const std::function<void(engine::UiBuilder&, engine::Node&)>& page) {
        runner.Build([&](engine::Scene& scene) {
            engine::Node& canvas = scene.CreateNode("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            scene.CreateNode("EventSystem").AddComponent<engine::EventSystem>();
            engine::UiBuilder ui(engine::Theme::Light());
            page(ui, ui.Box(canvas, "Page").Stretch().node());
        });
        runner.Wait(2);
    }
    void TearDown() override { runner.Shutdown(); }
    engine::HeadlessRunner runner;
};

TEST_F(DemoPage, TheRightWindowLogsWhatTheLeftWindowsButtonsSend) {
    Build(ObserverDemoPage::Build);
    runner.Tap("Canvas/Page/Left/Generic");
    runner.Tap("Canvas/Page/Left/NewPlayer");
    const std::string& log = runner.scene().FindObjectOfType<GUIWindowRight>()->chatLog;
    std::smatch match;
    // The whole log has to match, so a third line or the two lines in the other order would fail.
    // The number is not fixed, hence the capture and the range check from 1 to 65535.
    ASSERT_TRUE(std::regex_match(
        log, match,
        std::regex("I am a generic message with just a set of strings for a name/value pair\n"
                   "I am a specialized message with a PlayerGUID, PlayerGUID=([0-9]+)\n")))
        << log;
    const int guid = std::stoi(match[1]);
    EXPECT_GE(guid, 1);
    EXPECT_LE(guid, 65535);
}

TEST_F(DemoPage, WithoutAWorldTheWindowsSayWhatIsMissing) {
    std::string logged;
    engine::Log::SetSink(
        [&](engine::Log::Level, std::string_view, std::string_view line) { logged = line; });
    // This goes past the fixture's own Build so that the scene holds the window alone, with no
    // World object to find.
    runner.Build(
        [](engine::Scene& scene) { scene.CreateNode("Window").AddComponent<GUIWindowRight>(); });
    runner.Wait(1);
    EXPECT_EQ(logged,
              "World.MessageManager could not be found.  Insure there is a World object with a "
              "MessageManager script attached.");
    // The sink above writes to a local string, so it has to be replaced before the test returns.
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
}

class Fade : public DemoPage {
  protected:
    void SetUp() override {
        Build(FadeDemoPage::Build);
        fader = runner.scene().FindObjectOfType<CameraCensorship>();
        fader->fadeType = CameraCensorship::FADE_TYPE::BLACK;
    }
    float Alpha() const { return fader->blackOverlay->color.a; }
    FadeVolume& Volume(const char* name) {
        return *runner.NodeAt(std::string("Canvas/Page/") + name).GetComponent<FadeVolume>();
    }
    // Points into the runner's scene, so it is usable from SetUp until TearDown shuts the runner
    // down.
    CameraCensorship* fader = nullptr;
};

TEST_F(Fade, AFadeStepsOnceAFrameAndEndsOnItsEndValue) {
    fader->FadeBlack(true);
    // The first sample is taken before any frame has run and is still 0. Five frames then add 0.2
    // each, and the last lands exactly on 1, as the comparison allows no tolerance.
    std::vector<float> alphas = {Alpha()};
    for (int frame = 0; frame < 5; ++frame) {
        runner.Wait(1);
        alphas.push_back(Alpha());
    }
    EXPECT_EQ(alphas, (std::vector<float>{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}));
    EXPECT_TRUE(fader->blackOverlay->enabled()) << "stays on after a fade out";
    // With no time to fade, the end value is set within the call: alpha is 0 without a frame in
    // between.
    fader->timeToFade = 0;
    fader->FadeBlack(false);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(fader->blackOverlay->enabled()) << "off after a fade in";
}

// Six frames after each step are enough for the five-step fade. The screen goes dark on entering
// A, stays dark on entering B and on leaving A, and clears only on leaving B, the last volume
// still occupied.
TEST_F(Fade, NestedVolumesFadeOutOnceAndInOnce) {
    FadeVolume& a = Volume("VolumeA");
    FadeVolume& b = Volume("VolumeB");
    // A value of its own for B shows at the end whether the fades wrote to the volume.
    b.cellSize = 0.05f;
    fader->OnTriggerEnter(a);
    runner.Wait(6);
    fader->OnTriggerEnter(b);
    runner.Wait(6);
    EXPECT_EQ(Alpha(), 1) << "still dark inside both";
    fader->OnTriggerExit(a);
    runner.Wait(6);
    EXPECT_EQ(Alpha(), 1) << "still inside B";
    fader->OnTriggerExit(b);
    runner.Wait(6);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(b.cellSize, 0.05f) << "each volume keeps its own value";
    fader->OnTriggerEnter(Volume("Plain"));
    runner.Wait(6);
    EXPECT_EQ(Alpha(), 0) << "another material changes nothing";
}

TEST_F(Fade, TheMosaicGrowsToItsFinalCellSize) {
    fader->fadeType = CameraCensorship::FADE_TYPE::MOSAIC;
    // Setting this field starts the fade without a volume or a direct call, so the component has
    // to notice it while frames run. Seven are allowed, one more than in the volume test.
    fader->test = true;
    runner.Wait(7);
    EXPECT_FLOAT_EQ(fader->mosaicOverlay->cellSize, fader->finalCellSize);
    EXPECT_FALSE(fader->fadeToggle);
}

}  // namespace
}  // namespace zorvane
