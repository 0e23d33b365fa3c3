/*
 * Presses simulated at screen pixels steer a running round, and the tests read back the picked
 * cell, the falling block's column or the fall speed. SetUp deals identical blocks and waits for
 * the zoom to end before any position is worked out. CellOnScreen runs the picking backwards, from
 * cell to world to pixels, so the two directions check each other.
 */
#include "engine/core/Node.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "tests/src/grid/controller/RoundFixture.h"

namespace {

using namespace zvtest;
using engine::Vector2;
using zorvane::GridPosition;

class InputTest : public RoundFixture {
  protected:
    void SetUp() override {
        RoundFixture::SetUp();
        SetQueue({"木", "木", "木", "木", "木", "木"});
        Play();
        runner.WaitSeconds(1);  // the zoom ends
        WaitForInput();
    }
    // Where the cell's centre is drawn (pixels, y down).
    static Vector2 CellOnScreen(GridPosition cell) {
        const engine::Vector3 world =
            Views().blockParent->TransformPoint(BlockGridController::GridToPosition(cell));
        const engine::Vector3 screen = Input().view->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static float H() { return static_cast<float>(engine::Screen::height); }
    static float W() { return static_cast<float>(engine::Screen::width); }
};

TEST_F(InputTest, EachDrawnCellPicksItselfAndPointsBesideTheGridPickNoCell) {
    for (GridPosition cell :
         {GridPosition{0, 0}, GridPosition{4, 0}, GridPosition{2, 7}, GridPosition{3, 5}}) {
        EXPECT_EQ(Input().InputPositionToGridPosition(CellOnScreen(cell)), cell) << cell.ToString();
    }
    const Vector2 corner = CellOnScreen({0, 0});
    // Two neighbouring centres are one cell apart, so 0.6 of that distance lies just past the
    // half-cell edge. The expected -1 also catches a conversion that cuts -0.6 towards zero and so
    // picks column 0.
    const float cell = CellOnScreen({1, 0}).x - corner.x;
    EXPECT_EQ(Input().InputPositionToGridPosition({corner.x - 0.6f * cell, corner.y}).x, -1)
        << "left of the grid is not column 0";
    EXPECT_EQ(Input().InputPositionToGridPosition({corner.x, corner.y + 0.6f * cell}).y, -1)
        << "below the grid is not row 0";
}

TEST_F(InputTest, AHeldPressLowOnTheLeftMovesAtOnceAndRepeatsAndReleasingDoesNotMoveAgain) {
    const Vector2 low{0.1f * W(), 0.6f * H()};  // y down: 40 % up from the bottom
    runner.Press(low);
    runner.Wait(1);  // held still
    // The block starts in column 2, so the first move leaves it in column 1 and a single repeat in
    // column 0.
    runner.Wait(12);
    EXPECT_EQ(Falling().x, 1) << "moved at once";
    runner.WaitSeconds(0.3);
    EXPECT_EQ(Falling().x, 0) << "and again after the repeat time";
    runner.Release(low);
    runner.WaitSeconds(0.2);
    EXPECT_EQ(Falling().x, 0);
}

TEST_F(InputTest, APressInTheBottomMiddleDropsFastUntilReleased) {
    const Vector2 bottom{0.5f * W(), 0.9f * H()};
    runner.Press(bottom);
    runner.Wait(2);
    EXPECT_EQ(BlockGridController::CurrentValue().transitionInterval,
              zorvane::RoundState::fastTransitionInterval);
    runner.Release(bottom);
    EXPECT_EQ(BlockGridController::CurrentValue().transitionInterval,
              BlockGridController::CurrentValue().normalTransitionInterval);
}

TEST_F(InputTest, APressOnTheInterfaceDoesNotSteer) {
    const Vector2 back = runner.ScreenPoint("Canvas/InGameUI/BackButton");
    // These two checks keep the test meaningful: the button must lie where a press on the board
    // would steer left, or an unmoved block would prove nothing.
    ASSERT_LT(back.x, 0.25f * W()) << "in the left zone";
    ASSERT_GT(back.y, 0.28f * H()) << "below the top band";
    runner.Press(back);
    runner.WaitSeconds(0.3);  // held still: on the board this would move the block left
    EXPECT_EQ(Falling().x, 2);
    EXPECT_TRUE(Input().isActive);
}

}  // namespace
