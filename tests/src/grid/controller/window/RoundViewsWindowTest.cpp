/*
 * Runs the game in a real SDL window under a generated recording without input and keeps one
 * screenshot per test case. Each test hands Picture a set-up callback; Picture builds the start
 * scene, hooks the main-scene builder to add a Stage node, and Stage drives the run from its
 * Update until it asks the frame loop to quit. The callback reaches the round through
 * BlockGridController::current, so it may run only after that pointer is set. The tests check that
 * the callback finished and that the image exists, not what it looks like, and they skip without a
 * display.
 */
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/InputRecording.h"
#include "src/grid/view/GridInputManager.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/grid/view/RoundPresenter.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/MainScene.h"
#include "src/shell/SceneLoader.h"
#include "tests/src/grid/controller/window/FreshHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace engine;
using zorvane::BlockGridController;
using zorvane::GridPosition;

// Presses Continue once the start is over, sets the round's picture up once the zoom into play
// is over, and ends the run `hold` seconds later.
class Stage : public Behaviour {
  public:
    std::function<void()> setUp;
    double hold = 0;
    void Update() override {
        // Negative pressedAt and stagedAt mean "not yet", so each step runs once and in order:
        // press, set up, quit.
        if (pressedAt < 0 && Time::time > 1.6 && zorvane::LocalizationView::HasCompletedOnce()) {
            pressedAt = Time::time;
            node().scene().FindObjectOfType<zorvane::ContinueButton>()->OnClickContinueButton();
        }
        // The 1.8 seconds count from the press, not from the start of the run; the null check
        // keeps setUp from dereferencing a round that does not exist yet.
        if (pressedAt >= 0 && stagedAt < 0 && Time::time - pressedAt > 1.8 &&
            BlockGridController::current) {
            stagedAt = Time::time;
            setUp();
        }
        if (stagedAt >= 0 && Time::time - stagedAt >= hold) {
            FrameLoop::Quit();
        }
    }

  private:
    double pressedAt = -1;
    double stagedAt = -1;
};

// A few settled blocks to pick from.
void Stack(BlockGridController& round) {
    // Column 2 stays empty and no block hangs: the two in row 1 stand on 木 in column 0 and 山 in
    // column 4.
    const struct {
        const char* literal;
        GridPosition at;
    } blocks[] = {{"木", {0, 0}}, {"日", {1, 0}}, {"月", {3, 0}},
                  {"山", {4, 0}}, {"休", {0, 1}}, {"林", {4, 1}}};
    for (const auto& block : blocks) {
        round.SpawnKanjiBlock(zorvane::KanjiControl::CreateKanji(block.literal)->Index(), block.at);
    }
}

// The main scene in the window at a steady 60 frames a second; the picture is its last frame,
// `hold` seconds after the set-up.
std::filesystem::path Picture(const std::string& name, double hold,
                              const std::function<void()>& setUp) {
    zvtest::FreshHome home;
    // No speed check-in over the grid.
    Prefs::SetInt("HasSpeedCheckinBeenSelected", 1);
    Prefs::SetInt("SetInputLearningCheckInSelected", 1);
    Prefs::Save();
    Random::InitState(5);
    InputRecording steady;
    // 6000 frames of 1/60 second give 100 seconds of game time, with no input in them.
    for (int frame = 0; frame < 60 * 100; ++frame) {  // a stop should the start never end
        steady.Add(1.0 / 60, {});
    }
    SceneRunOptions options;
    options.replay = steady;
    options.frames.frames = static_cast<int>(steady.Size());
    const std::filesystem::path png = zvtest::BinaryDir() / "screenshots" / (name + ".png");
    std::filesystem::create_directories(png.parent_path());
    // A picture left by an earlier run would let the callers' existence check pass without a new
    // one.
    std::filesystem::remove(png);
    options.frames.screenshot = png;
    const auto build = [&](Scene& start) {
        zorvane::BuildStartScene(start);
        zorvane::SceneLoader::mainGame = [&](Scene& scene) {
            zorvane::BuildMainScene(scene);
            Stage& stage = scene.CreateNode("Stage").AddComponent<Stage>();
            stage.setUp = setUp;
            stage.hold = hold;
        };
    };
    EXPECT_EQ(SdlSceneRunner::Run(build, options), 0);
    // Tells a run ended by Stage from one that merely used up its 6000 frames.
    EXPECT_TRUE(FrameLoop::IsQuitRequested()) << name << ": the start never ended";
    return png;
}

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr;
}

TEST(WindowRoundViews, TheRoundWithTheNextDisplayInItsTripleLayout) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    bool shown = false;
    const auto png = Picture("next-display", 1.2, [&] {
        BlockGridController& round = *BlockGridController::current;
        Stack(round);
        auto& views = dynamic_cast<zorvane::RoundPresenter&>(round.Events());
        views.nextDisplayController->TransformFromSingleToTriple();
        views.limitMeterView->TransformFromSingleToTriple();  // the meter scales with it
        views.nextDisplayController->SetPowerup(1, true);
        shown = true;
    });
    // The flag is set at the end of the callback, so it proves that the calls before it returned.
    EXPECT_TRUE(shown);
    EXPECT_TRUE(std::filesystem::exists(png));
}

TEST(WindowRoundViews, TheRoundWithThePickerOpenForASwap) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    bool shown = false;
    const auto png = Picture("picker", 0.8, [&] {
        BlockGridController& round = *BlockGridController::current;
        Stack(round);
        BlockGridController::SetRunning(false);  // the falling block waits while the player picks
        zorvane::GridInputManager& picker =
            *dynamic_cast<zorvane::RoundPresenter&>(round.Events()).gridInputManager;
        picker.Open(zorvane::GridInputManager::GRID_CLICK_MODE::OCCUPIED_AND_ONE_ABOVE, "換", 1);
        // Both clicked cells hold blocks from Stack: 日 at (1,0) and 林 at (4,1).
        picker.ClickAction({1, 0});
        picker.ClickAction({4, 1});
        shown = true;
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
