/*
 * Runs the real start scene in a window, stages a limit meter by hand and takes a picture of it.
 * The test prepares a fresh home and preferences, then adds a behaviour to the scene that waits
 * for the round, starts play, fills the meter and asks the loop to quit. The two sides share no
 * object: the test learns of success through the quit request, the picture and the meter's static
 * height. Preferences have to be open before the quiet round and the flags are written.
 */
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/language/KanjiControl.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MainScene.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;
using zorvane::BlockGridController;

// Once the round is up: play, then a meter past its lower break with seven composites of two to
// four parts, the first five locked; the run ends a few seconds of play later.
class CraftedMeter : public Behaviour {
  public:
    // Works as a small sequence over many frames, with the two times as its state, where -1 means
    // not yet: wait for the round, enter play, craft after more than 1.5 s, quit 2 s after that.
    // The quit check comes first because the guard below it returns once the meter is crafted.
    void Update() override {
        BlockGridController* round = BlockGridController::current.Get();
        if (craftedAt >= 0 && Time::time - craftedAt >= 2) {
            FrameLoop::Quit();
        }
        if (!round || !round->HasInitRun() || craftedAt >= 0) {
            return;
        }
        if (playingSince < 0) {
            zorvane::Managers::Game()->SetState<zorvane::GamePlayState>();
            playingSince = Time::time;
        } else if (Time::time - playingSince > 1.5) {
            Craft(*round);
        }
    }

  private:
    void Craft(BlockGridController& round) {
        const int kanji = zorvane::KanjiControl::CreateKanji("鳥")->Index();
        for (int i = 0; i < 7; ++i) {
            // The seven blocks fill column 0 up to row 3 and then column 1 up to row 2.
            const zorvane::GridPosition cell{i / 4, i % 4};
            round.SpawnKanjiBlock(kanji, cell);
            zorvane::KanjiBlockPtr block = round.Model().GetBlock(cell.x, cell.y);
            // The count is overwritten on each block, so one kanji serves for all of them: the
            // counts run 2, 3, 4, 2, 3, 4, 2.
            block->componentCount = 2 + i % 3;
            round.Value().limitMeter.orderedListOfCompositeBlocks.push_back(block);
            // The same block objects go into both lists, so the locked ones are the first five of
            // the ordered seven.
            if (i < 5) {
                round.Value().limitMeter.compositeBlocksAtLastLimitBreak.push_back(block);
            }
        }
        // Matches the five locked blocks, which leaves two composites above the break.
        round.Value().limitMeter.limitMinimum = 5;
        round.SetLimitMeterHeight(nullptr);
        round.ManuallySetLimitMeter();
        // The round is stopped so that play doesn't alter the staged meter before the picture; the
        // time taken next starts the countdown to the quit.
        BlockGridController::SetRunning(false);
        craftedAt = Time::time;
    }

    double playingSince = -1;
    double craftedAt = -1;
};

TEST(WindowMeter, TheMeterStandsBesideTheGridWithItsLocksAndColours) {
    // Skips before any shared state is touched, so there is nothing to undo on this path.
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    zvtest::TestHome home;
    ClassState::ResetAll();
    TtfFontBackend::InstallShared();
    Paths::Configure(home.Path());
    Prefs::Open(home.Path() / "prefs.sqlite");
    zvtest::PrepareQuietRound(true);
    for (const char* key : {"HasSpeedCheckinBeenSelected", "SetInputLearningCheckInSelected"}) {
        Prefs::SetInt(key, 1);  // no check-in card over the grid
    }

    SceneRunOptions options;
    options.frames.frames = 12000;  // a stop should the round never come up
    const std::filesystem::path png = zvtest::BinaryDir() / "screenshots" / "meter.png";
    std::filesystem::create_directories(png.parent_path());
    options.frames.screenshot = png;
    const auto build = [](Scene& scene) {
        zorvane::BuildStartScene(scene);
        Node& crafting = scene.CreateNode("CraftedMeter");
        // The node has to outlive the start scene, or its updates would end before a round exists.
        crafting.KeepAcrossLoads();
        crafting.AddComponent<CraftedMeter>();
    };
    EXPECT_EQ(SdlSceneRunner::Run(build, options), 0);
    // Tells a run that the behaviour ended from one that merely used up its frames, as both can
    // return 0.
    EXPECT_TRUE(FrameLoop::IsQuitRequested()) << "the round never came up";
    EXPECT_TRUE(std::filesystem::exists(png));
    EXPECT_EQ(zorvane::LimitMeterView::limitMeterHeight, 7);
    // The preferences file lies in the temporary home, so it is closed before the path is reset
    // and the home goes out of scope.
    Prefs::Close();
    Paths::Configure(std::nullopt);
}

}  // namespace
