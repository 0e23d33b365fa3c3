/*
 * Steps the falling-shape engine frame by frame on the headless runner and checks where blocks
 * land, how rows clear, which moves are undone and when the game ends. The fixture is a test scene
 * and the recording host in one, so tests read drops, score and spawns as their own members. Shape
 * makes the current shape and Wall enters fixed blocks in the grid. Tests step the fall through
 * Play or by calling FreeFall themselves, then let the runner pass the time that clears and spawns
 * wait for.
 */
#include "engine/core/Time.h"
#include "src/dormant/tumblor/BlockKanji.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "tests/src/dormant/tumblor/TumblorScene.h"

#include <cmath>
#include <limits>

namespace zvtest {
namespace {

using zorvane::GridManager;
using zorvane::ShapeMovementController;
using Type = zorvane::TumblorShape::ShapeType;

TEST(GridManagerTest, CellsRoundHalvesToEvenAndTheBorderHasNoTop) {
    using Cell = GridManager::Cell;
    // A half goes to the even neighbour: 8.5 gives 8 and 0.5 gives 0, where rounding away from
    // zero would give 9 and 1.
    EXPECT_EQ(GridManager::CellOf({8.5f, 0.5f}), (Cell{8, 0}));
    EXPECT_EQ(GridManager::CellOf({9.5f, -0.5f}), (Cell{10, 0}));
    EXPECT_EQ(GridManager::CellOf({2.9999f, 3.0001f}), (Cell{3, 3}));
    // Columns run from 0 to 9, so 10 is the first one outside, while row 400 below still counts as
    // inside.
    EXPECT_FALSE(GridManager::InsideBorder({10, 0}));
    EXPECT_TRUE(GridManager::InsideBorder({9, 400}));
    EXPECT_FALSE(GridManager::InsideBorder({std::numeric_limits<float>::infinity(), 0}));
    EXPECT_FALSE(GridManager::InsideBorder({0, -1}));
}

class ShapeEngine : public TumblorScene {
  protected:
    // Frames of the play state: the current shape's fall step once a frame.
    void Play(double seconds) {
        // This is engine time, which advances with the runner's frames, so the loop may run up to
        // a frame past the end.
        const double end = engine::Time::time + seconds;
        while (engine::Time::time < end) {
            runner.Wait(1);
            // Landing clears the current shape, so this is asked again every frame and the frames
            // left over step nothing.
            if (current && current->movementController) {
                current->movementController->FreeFall();
            }
        }
    }
    // Rows come in child order from world positions, so a turn of the root counts too. The tag
    // leaves out children such as a pivot.
    std::vector<int> RowsOf(const engine::Node& root) {
        std::vector<int> rows;
        for (size_t i = 0; i < root.childCount(); ++i) {
            if (root.GetChild(i).tag == "Block") {
                rows.push_back(static_cast<int>(std::lround(root.GetChild(i).position().y)));
            }
        }
        return rows;
    }
};

TEST_F(ShapeEngine, AShapeStepsEveryIntervalLandsAndHandsOnItsKanjiBlock) {
    zorvane::TumblorShape& shape = Shape(Type::I, {4, 19, 0});
    ShapeMovementController& mover = *shape.movementController;
    Play(0.85);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(RowsOf(shape.node()), std::vector<int>(4, 18));
    // From row 18, 18 steps reach row 0 and the next one lands. With the step before, that makes 1
    // + 18 + 1 = 20 drops.
    Play(0.8 * 19);
    EXPECT_EQ(drops, 20) << "19 steps down and the landing step";
    EXPECT_EQ(RowsOf(shape.node()), std::vector<int>(4, 0));
    EXPECT_FALSE(current) << "the current shape is cleared";
    EXPECT_EQ(kanjiGrid->GetCurrentBlock(),
              shape.node().GetComponentInChildren<zorvane::BlockKanji>());
    EXPECT_EQ(grid->At(3, 0)->parent(), &shape.node());
    runner.WaitSeconds(1);  // the simple fall finds nothing to do and the next spawn comes
    EXPECT_FALSE(mover.isInSimpleFreeFall);
    EXPECT_FALSE(mover.enabled());
    EXPECT_EQ(spawns, 1);
}

TEST_F(ShapeEngine, WithNoIntervalEveryCallSteps) {
    zorvane::TumblorShape& shape = Shape(Type::O, {4, 10, 0});
    // No frame passes between the calls below, so the steps cannot depend on elapsed time: the O's
    // rows go from 10 and 11 to 7 and 8.
    shape.movementController->transitionInterval = 0;
    for (int i = 0; i < 3; ++i) {
        shape.movementController->FreeFall();
    }
    EXPECT_EQ(RowsOf(shape.node()), (std::vector<int>{7, 7, 8, 8}));
}

TEST_F(ShapeEngine, FullRowsClearOneAfterTheOtherAndTheRowsAboveDrop) {
    std::vector<GridManager::Cell> cells;
    for (int x = 0; x < 10; ++x) {
        cells.push_back({x, 0});
        cells.push_back({x, 1});
    }
    cells.push_back({2, 2});
    cells.push_back({7, 2});
    Wall(cells);
    grid->PlaceShape();
    EXPECT_EQ(score, 100);
    EXPECT_EQ(lineClears, 1);
    // Row 0 is gone, so the full row 1 now lies in row 0 and the block from (2, 2) in (2, 1).
    ASSERT_TRUE(grid->At(2, 1));
    EXPECT_FLOAT_EQ(grid->At(2, 1)->position().y, 1) << "the rows above dropped at once";
    runner.WaitSeconds(0.75);
    EXPECT_EQ(score, 100) << "row 0 again only after the wait";
    runner.WaitSeconds(0.1);
    EXPECT_EQ(score, 200);
    EXPECT_EQ(lineClears, 2);
    runner.WaitSeconds(0.9);
    EXPECT_TRUE(grid->At(2, 0) && grid->At(7, 0));
    EXPECT_FALSE(grid->At(3, 0));
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(holder->childCount(), 1u) << "the wall keeps two blocks and stays";
}

TEST_F(ShapeEngine, AfterClearingAShapeWithNoBlockLeftGoes) {
    std::vector<GridManager::Cell> row;
    for (int x = 0; x < 10; ++x) {
        row.push_back({x, 0});
    }
    Wall(row);
    grid->PlaceShape();
    runner.WaitSeconds(1);
    // The wall still has its pivot child, so it is the lack of blocks, not of children, that
    // removes the root.
    EXPECT_EQ(holder->childCount(), 0u);
}

TEST_F(ShapeEngine, TurnsAndShiftsIntoABlockOrTheBorderAreUndone) {
    Wall({{0, 0}, {1, 0}, {2, 0}});
    zorvane::TumblorShape& shape = Shape(Type::T, {4, 0, 0});
    ShapeMovementController& mover = *shape.movementController;
    runner.Wait(1);
    grid->UpdateGrid(shape.node());
    // The T covers columns 3 to 5 of row 0, so a step left would need column 2.
    mover.MoveHorizontal({-1, 0});
    EXPECT_FLOAT_EQ(shape.node().localPosition.x, 4) << "(2, 0) is taken";
    mover.MoveHorizontal({1, 0});
    EXPECT_FLOAT_EQ(shape.node().localPosition.x, 5);
    mover.MoveHorizontal({0.9f, 0});
    EXPECT_FLOAT_EQ(shape.node().localPosition.x, 4) << "anything but (1, 0) is left";
    mover.RotateClockWise(true);  // would reach row -1
    EXPECT_EQ(RowsOf(shape.node()), (std::vector<int>{0, 0, 0, 1}));
    engine::Node& high = Shape(Type::I, {4, 10, 0}).node();
    runner.Wait(1);
    // The turns alternate in direction, so each pair cancels out.
    for (int turn = 0; turn < 4; ++turn) {
        current->movementController->RotateClockWise(turn % 2 == 0);
    }
    EXPECT_EQ(RowsOf(high), std::vector<int>(4, 10)) << "whole cells, back where it was";
}

TEST_F(ShapeEngine, AShapeWithoutRoomAtItsStartEndsTheGame) {
    Wall({{4, 18}});
    engine::Node& shape = Shape(Type::O, {4, 18, 0}).node();
    runner.Wait(1);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(shape.IsDestroyRequested());
}

TEST_F(ShapeEngine, ClearBoardEmptiesGridAndHolderAndNeedsNoHolder) {
    Wall({{0, 0}, {1, 1}});
    Shape(Type::O, {4, 10, 0});
    grid->ClearBoard();
    // The destroyed shapes leave the holder within this frame, so the count has to wait for it.
    runner.Wait(1);
    EXPECT_FALSE(grid->At(0, 0));
    EXPECT_EQ(holder->childCount(), 0u);
    Install(nullptr);
    grid->ClearBoard();  // returns normally
}

}  // namespace
}  // namespace zvtest
