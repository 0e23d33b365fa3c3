/*
 * Checks the cell picker used by the remove and swap power-ups, and the display of the coming
 * blocks, inside a real round. The picker tests stop the round first, then open a mode and pick
 * cells either by screen taps or directly through `ClickAction`. The picks land in the round's own
 * `selectedGridPositions`, which the tests read back along with cell highlights and the
 * instruction panel. Closing takes time and ends in a continuation, so those tests step frames and
 * count how often it ran. The display tests leave the round running, since spawns are what move
 * the queue on.
 */
#include "engine/core/Node.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Camera.h"
#include "src/grid/view/GridInputManager.h"
#include "src/grid/view/GridItemView.h"
#include "src/grid/view/GridView.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/grid/view/PickInstructionPanel.h"
#include "src/shell/MenuState.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zvtest;
using engine::Vector2;
using zorvane::GridInputManager;
using zorvane::GridPosition;
using Mode = GridInputManager::GRID_CLICK_MODE;
using Picks = std::vector<GridPosition>;

// The round in play with its falling block held still, so only the picker acts on the grid.
class PickerTest : public RoundFixture {
  protected:
    // The order matters: the zoom has to end before the round is stopped, because `OnScreen` goes
    // through the current view and a moving one would shift the tap points.
    void SetUp() override {
        RoundFixture::SetUp();
        SetQueue({"木", "日", "月", "山", "川", "田"});
        Play();
        runner.WaitSeconds(1);  // the zoom ends
        BlockGridController::SetRunning(false);
    }
    static GridInputManager& Picker() { return *Views().gridInputManager; }
    static Picks& Selected() { return Round().Value().selectedGridPositions; }
    // The cell is followed without a check, so `gp` must lie inside the grid.
    static zorvane::GridItemView& Cell(GridPosition gp) {
        return *zorvane::GridView::CellUnder(&Picker().node(), gp)
                    ->GetComponent<zorvane::GridItemView>();
    }
    static void Put(const char* literal, GridPosition gp) {
        Round().SpawnKanjiBlock(Index(literal), gp);
    }
    // Where a cell's centre is drawn (pixels, y down).
    static Vector2 OnScreen(GridPosition gp) {
        const engine::Vector3 world =
            zorvane::GridView::CellUnder(&Picker().node(), gp)->position();
        const engine::Vector3 screen = Input().view->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Any mode other than ONLY_OCCUPIED gives the swap panel.
    static zorvane::PickInstructionPanel& Panel(Mode mode) {
        return mode == Mode::ONLY_OCCUPIED ? *Picker().destroyInstructions
                                           : *Picker().swapInstructions;
    }
};

TEST_F(PickerTest, ATapPicksTheCellDrawnUnderItAndPointsOutsideTheGridPickNothing) {
    Picker().Open(Mode::OCCUPIED_AND_ONE_ABOVE, "換", 1);
    const Vector2 origin = OnScreen({0, 0});
    // Distance between two column centres in pixels. A cell reaches half of it to each side, so
    // 0.45 is still inside and 0.6 outside. It serves for the rows too, which takes the cells to
    // be square.
    const float pitch = OnScreen({1, 0}).x - origin.x;
    const Vector2 top = OnScreen({4, 7});
    const struct {
        const char* where;
        Vector2 at;
        std::optional<GridPosition> picks;
    } taps[] = {
        {"centre of (0,0)", origin, GridPosition{0, 0}},
        {"centre of (4,7)", top, GridPosition{4, 7}},
        {"centre of (2,3)", OnScreen({2, 3}), GridPosition{2, 3}},
        {"inside the left edge", {origin.x - 0.45f * pitch, origin.y}, GridPosition{0, 0}},
        {"a little left of the grid", {origin.x - 0.6f * pitch, origin.y}, std::nullopt},
        {"below the bottom row", {origin.x, origin.y + 0.6f * pitch}, std::nullopt},
        {"right of the last column", {top.x + 0.6f * pitch, top.y}, std::nullopt},
        {"above the top row", {top.x, top.y - 0.6f * pitch}, std::nullopt},
        {"on the back button", runner.ScreenPoint("Canvas/InGameUI/BackButton"), std::nullopt},
    };
    // The picks are cleared before each tap, because in this mode a second tap on (0,0) would
    // unselect it and earlier picks would pile up. The back button comes last, as it leads out of
    // play.
    for (const auto& tap : taps) {
        Picker().DeselectAll();
        runner.Tap(tap.at);
        EXPECT_EQ(Selected(), tap.picks ? Picks{*tap.picks} : Picks{}) << tap.where;
    }
}

TEST_F(PickerTest, RemoveModeBlinksAndSelectsOccupiedCellsOnlyEachTimeTheyAreTapped) {
    Put("木", {1, 0});
    Picker().Open(Mode::ONLY_OCCUPIED, "消", 2);
    EXPECT_TRUE(Picker().AreAllSelectedGridPositionsEmpty());
    // An empty cell is ignored in this mode: no pick, no highlight.
    Picker().ClickAction({3, 0});
    EXPECT_EQ(Selected(), Picks{});
    EXPECT_FALSE(Cell({3, 0}).IsHighlighted());

    Picker().ClickAction({1, 0});
    EXPECT_EQ(Selected(), (Picks{{1, 0}}));
    EXPECT_TRUE(Cell({1, 0}).IsHighlighted());
    EXPECT_FALSE(Picker().AreAllSelectedGridPositionsEmpty());
    // The two waits bracket the end of the blink between 0.45 and 0.55 s. The pick itself outlasts
    // it.
    runner.WaitSeconds(0.45);
    EXPECT_TRUE(Cell({1, 0}).IsHighlighted());
    runner.WaitSeconds(0.1);
    EXPECT_FALSE(Cell({1, 0}).IsHighlighted()) << "a blink, not a selection mark";
    // Here a repeated tap adds the cell again instead of taking it back, so the list may hold
    // duplicates.
    Picker().ClickAction({1, 0});
    EXPECT_EQ(Selected(), (Picks{{1, 0}, {1, 0}}));
}

TEST_F(PickerTest, SwapModeTakesAnyCellAndASecondTapUnselectsIt) {
    Put("木", {0, 0});
    Picker().Open(Mode::OCCUPIED_AND_ONE_ABOVE, "換", 1);
    Picker().ClickAction({3, 4});  // empty, well above every block
    EXPECT_EQ(Selected(), (Picks{{3, 4}}));
    EXPECT_TRUE(Cell({3, 4}).IsHighlighted());
    // True although a cell is picked, because the question is whether the picked cells hold
    // blocks. With (0,0) among the picks further down it turns false.
    EXPECT_TRUE(Picker().AreAllSelectedGridPositionsEmpty());
    Picker().ClickAction({3, 4});
    EXPECT_EQ(Selected(), Picks{});
    EXPECT_FALSE(Cell({3, 4}).IsHighlighted());

    // The picker itself sets no limit of two and keeps the picks in tap order.
    for (const GridPosition gp : {GridPosition{0, 0}, {2, 2}, {4, 1}}) {
        Picker().ClickAction(gp);
    }
    EXPECT_EQ(Selected(), (Picks{{0, 0}, {2, 2}, {4, 1}})) << "the round keeps the first two";
    EXPECT_FALSE(Picker().AreAllSelectedGridPositionsEmpty());
    // Column 7 lies beyond the last column, 4, so the three picks stay as they are.
    Picker().ClickAction({7, 0});
    EXPECT_EQ(Selected().size(), 3u);
    Picker().DeselectAll();
    EXPECT_EQ(Selected(), Picks{});
    EXPECT_FALSE(Cell({2, 2}).IsHighlighted());
}

TEST_F(PickerTest, ThePanelOfTheModeShowsTheLiteralAndCountsDown) {
    Picker().Open(Mode::ONLY_OCCUPIED, "消", 3);
    zorvane::PickInstructionPanel& remove = Panel(Mode::ONLY_OCCUPIED);
    EXPECT_TRUE(remove.node().ActiveInHierarchy());
    EXPECT_FALSE(Panel(Mode::OCCUPIED_AND_ONE_ABOVE).node().activeSelf());
    EXPECT_EQ(remove.kanjiLiteral->text, "消");
    EXPECT_EQ(remove.counterText->text, "3");

    // The counter grows, changes its figure and shrinks back. The checks at 0.2, 0.27 and 0.42 s
    // see the old figure enlarged, the new figure, and the normal size again.
    Picker().UpdateDestroyCounter(2);
    runner.WaitSeconds(0.2);
    EXPECT_EQ(remove.counterText->text, "3") << "the figure changes at the largest";
    EXPECT_GT(remove.counterText->node().localScale.x, 1.1f);
    runner.WaitSeconds(0.07);
    EXPECT_EQ(remove.counterText->text, "2");
    runner.WaitSeconds(0.15);
    EXPECT_FLOAT_EQ(remove.counterText->node().localScale.x, 1);

    Picker().Open(Mode::OCCUPIED_AND_ONE_ABOVE, "換", 1);
    EXPECT_EQ(Panel(Mode::OCCUPIED_AND_ONE_ABOVE).counterText->text, "1");
    EXPECT_EQ(Panel(Mode::OCCUPIED_AND_ONE_ABOVE).kanjiLiteral->text, "換");
}

// The round asks for the close in every frame until it has continued: one close, one
// continuation.
TEST_F(PickerTest, AClosingAskedForEveryFrameContinuesOnceWhenThePanelIsGone) {
    Put("木", {1, 0});
    Picker().Open(Mode::ONLY_OCCUPIED, "消", 1);
    Picker().ClickAction({1, 0});
    int continued = 0;
    // Starts at -1 so that a continuation that never runs also fails the time check.
    double continuedAt = -1;
    const double start = engine::Time::time;
    for (int frame = 0; frame < 72; ++frame) {  // 0.6 s
        if (continued == 0) {
            Picker().Close([&] {
                ++continued;
                continuedAt = engine::Time::time - start;
            });
        }
        runner.Wait(1);
        // About 0.26 s after the first request the panel must still be there but already
        // shrinking. Had each new request started the closing afresh, it would not end within the
        // loop's 0.6 s.
        if (frame == 30) {
            EXPECT_EQ(continued, 0);
            EXPECT_TRUE(Panel(Mode::ONLY_OCCUPIED).node().activeSelf());
            EXPECT_LT(Panel(Mode::ONLY_OCCUPIED).node().localScale.x, 1);
        }
    }
    EXPECT_EQ(continued, 1);
    // The tolerance is two and a half frames, about 0.021 s.
    EXPECT_NEAR(continuedAt, GridInputManager::closeTime, 2.5 / 120);
    EXPECT_FALSE(Picker().IsActive());
    EXPECT_EQ(Selected(), Picks{});
    EXPECT_FALSE(Panel(Mode::ONLY_OCCUPIED).node().activeSelf());
    // The closing shrank the panel, so its scale has to be put back for the next `Open`.
    EXPECT_FLOAT_EQ(Panel(Mode::ONLY_OCCUPIED).node().localScale.x, 1);
    EXPECT_EQ(Panel(Mode::ONLY_OCCUPIED).kanjiLiteral->text, "");

    // No frame is run between this call and the check, so the callback must run inside `Close`
    // itself.
    Picker().Close([&] { ++continued; });
    EXPECT_EQ(continued, 2) << "with no panel showing the close continues at once";
}

TEST_F(PickerTest, TapsPickNothingWithPickingOffOrOutsideThePlayState) {
    Put("木", {1, 0});
    // The cell is occupied, so it's the closed picker that refuses this tap. The second tap meets
    // an open picker and is refused because of the menu state.
    runner.Tap(OnScreen({1, 0}));
    EXPECT_EQ(Selected(), Picks{});
    Picker().Open(Mode::ONLY_OCCUPIED, "消", 1);
    zorvane::Managers::Game()->SetState<zorvane::MenuState>();
    runner.Tap(OnScreen({1, 0}));
    EXPECT_EQ(Selected(), Picks{});
}

TEST_F(PickerTest, ARestartClosesThePickerAndContinuesNothingOpenOrClosing) {
    int continued = 0;
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "open");
        // `SetUp` has already stopped the round for the first pass. The second pass follows a
        // restart and needs it stopped again.
        BlockGridController::SetRunning(false);
        Put("木", {1, 0});
        Picker().Open(Mode::ONLY_OCCUPIED, "消", 2);
        Picker().ClickAction({1, 0});
        if (closing) {
            Picker().Close([&] { ++continued; });
            // Short enough to be in the middle of the closing, so the restart meets a continuation
            // that is still pending.
            runner.WaitSeconds(0.1);
        }
        BlockGridController::Restart();
        // Checked with no frame in between: the restart itself must reset the picker. The second
        // of waiting after it would bring out a continuation that was merely delayed.
        EXPECT_FALSE(Picker().IsActive());
        EXPECT_FALSE(Picker().IsClosing());
        EXPECT_EQ(Selected(), Picks{});
        EXPECT_FALSE(Panel(Mode::ONLY_OCCUPIED).node().activeSelf());
        runner.WaitSeconds(1);
        EXPECT_EQ(continued, 0);
        EXPECT_FLOAT_EQ(Panel(Mode::ONLY_OCCUPIED).node().localScale.x, 1);
    }
}

class NextDisplayRoundTest : public RoundFixture {
  protected:
    static zorvane::NextDisplayController& Display() { return *Views().nextDisplayController; }
    // Joins the slots in order, so one comparison covers both their content and their sequence.
    static std::string Slots() {
        std::string all;
        for (const auto& text : Display().nextDisplayText) {
            all += text->text;
        }
        return all;
    }
};

TEST_F(NextDisplayRoundTest, ShowsTheNextThreeOfTheQueueAfterEachSpawn) {
    SetQueue({"木", "日", "月", "山", "川", "田"});
    Play();
    // 木 has left the queue as the falling block. Once it lands and 日 spawns, the slots move on by
    // one, from 日月山 to 月山川.
    EXPECT_EQ(Slots(), "日月山");
    WaitForInput();
    Hold(engine::Key::Down, true);
    ASSERT_TRUE(WaitFor([] { return Round().BlockCount() == 2; }));
    EXPECT_EQ(Slots(), "月山川");
}

// A restart right after the change to three slots: one slot again with the meter at its size,
// no flash, and the new round's queue on it from its first spawn.
TEST_F(NextDisplayRoundTest, ARestartRightAfterTheTripleLayoutGoesBackToOneSlot) {
    SetQueue({"木", "日", "月", "山", "川", "田"});
    Play();
    Display().TransformFromSingleToTriple();
    Views().limitMeterView->TransformFromSingleToTriple();
    Display().SetPowerup(0, true);
    // Leaves the change of layout under way, so the restart has to undo a half-finished animation
    // of both the display and the meter.
    runner.WaitSeconds(0.1);
    Round().RestartRound();
    EXPECT_FALSE(Display().IsInTripleMode());
    EXPECT_FALSE(Display().anims[0]->IsPlaying());
    runner.WaitSeconds(1);
    EXPECT_TRUE(Display().IsInSingleMode());
    EXPECT_FLOAT_EQ(Views().limitMeterView->node().localScale.x, 1);
    EXPECT_FLOAT_EQ(Display().node().localPosition.y, Display().singleY);
    // The second and third slots are folded away by position and height, yet their texts are still
    // filled, which is why three kanji are expected below.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Display().nextDisplayTransform[i]->localPosition.y, 0) << i;
        EXPECT_FLOAT_EQ(Display().nextDisplayTransform[i]->localScale.y, 0) << i;
    }
    std::string expected;
    // Read from the round itself, as the restart has given it a new queue in place of the one set
    // above.
    for (const zorvane::Kanji& kanji : Round().GetKanjiQueue()->GetNextInQueue(3)) {
        expected += kanji.Literal();
    }
    EXPECT_EQ(Slots(), expected);
}

}  // namespace
