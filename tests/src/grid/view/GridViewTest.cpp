/*
 * Checks the board of cells behind the blocks: its layout, lookup by position, theme colours,
 * markers and highlights. Each test builds a grid inside a headless scene, lets a frame pass, then
 * calls the view and reads the resulting nodes. Lookups take x as the column and y as the row,
 * while the nodes are nested the other way, rows first and cells within them.
 */
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Node.h"
#include "engine/ui/Sprite.h"
#include "src/grid/view/GridItemView.h"
#include "src/grid/view/GridView.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace zorvane;
using engine::Node;

class GridViewTest : public ::testing::Test {
  protected:
    GridView& Make(int length, int height) {
        runner.Build([&](engine::Scene& scene) {
            Node& node = scene.CreateNode("Grid");
            grid = node.AddComponent<GridView>();
            grid->CreateGrid(length, height);
        });
        // One frame passes before the test gets the view, so the checks see a grid that has
        // already been through a frame.
        runner.Wait();
        return *grid;
    }

    engine::HeadlessRunner runner{engine::RunnerOptions{.seed = 3}};
    engine::Ref<GridView> grid;
};

TEST_F(GridViewTest, BuildsNamedRowsOfCellsAtTheCellPitch) {
    // The multiplier is static, so it can be read without a grid. It is 1 here and becomes 2 once
    // the grid is built.
    EXPECT_EQ(GridView::GetMultiplier(), 1);
    GridView& view = Make(5, 8);
    EXPECT_EQ(GridView::GetMultiplier(), 2);
    ASSERT_EQ(view.rowParent->childCount(), 8u);
    const Node& row7 = view.rowParent->GetChild(7);
    EXPECT_EQ(row7.name, "Row7");
    // Places are the index times the pitch of 2: row 7 stands at 14 and column 4 at 8. Cells are
    // scaled by 2 as well.
    EXPECT_EQ(row7.localPosition.y, 14);
    ASSERT_EQ(row7.childCount(), 5u);
    EXPECT_EQ(row7.GetChild(4).name, "Block4");
    EXPECT_EQ(row7.GetChild(4).localPosition.x, 8);
    EXPECT_EQ(row7.GetChild(4).localScale.x, 2);
    EXPECT_EQ(view.GetGridCell({3, 6}), &view.rowParent->GetChild(6).GetChild(3));
}

TEST_F(GridViewTest, HasNoCellOutsideTheGrid) {
    GridView& view = Make(5, 8);
    // Each position is one step past a different edge.
    for (const GridPosition gp : {GridPosition{5, 0}, {0, 8}, {-1, 0}, {0, -1}}) {
        EXPECT_EQ(view.GetGridCell(gp), nullptr) << gp.ToString();
        EXPECT_EQ(view.GetGridItem(gp), nullptr) << gp.ToString();
    }
    // Without the parent of the rows even a valid position must give null.
    view.rowParent.Reset();
    EXPECT_EQ(view.GetGridCell({0, 0}), nullptr);
}

TEST_F(GridViewTest, ThemesRecolourEveryCellAndSkipMissingOnes) {
    GridView& view = Make(5, 8);
    view.ChangeToDarkTheme();
    int dark = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 5; ++x) {
            dark += view.GetGridItem({x, y})->cellSprite->color == GridView::darkThemeColor;
        }
    }
    // Each match adds 1, so 5 * 8 cells give 40.
    EXPECT_EQ(dark, 40);
    view.ChangeToNormalTheme();
    EXPECT_EQ(view.GetGridItem({4, 7})->cellSprite->color, GridView::origBlockColor);
    EXPECT_EQ(GridView::origBlockColor, engine::Color::FromBytes(240, 240, 240));
    EXPECT_EQ(GridView::darkThemeColor, engine::Color::FromBytes(124, 124, 124));

    // A smaller grid has cells the theme asks for that do not exist.
    GridView& mini = runner.scene().CreateNode("Mini").AddComponent<GridView>();
    mini.CreateGrid(2, 3);
    mini.ChangeToDarkTheme();
    // The last cell of a grid 2 wide and 3 high.
    EXPECT_EQ(mini.GetGridItem({1, 2})->cellSprite->color, GridView::darkThemeColor);
}

TEST_F(GridViewTest, RestoringTheViewRemovesEveryMarkerAndHighlight) {
    GridView& view = Make(5, 8);
    EXPECT_FALSE(view.AreBlockMarkersPresent());
    view.MarkBlock(*view.GetGridCell({1, 0}));
    view.MarkBlock(*view.GetGridCell({2, 3}));
    EXPECT_TRUE(view.AreBlockMarkersPresent());
    EXPECT_TRUE(view.GetGridItem({1, 0})->IsHighlighted());
    EXPECT_TRUE(view.GetGridItem({2, 3})->IsHighlighted());
    EXPECT_EQ(view.GetGridCell({2, 3})->childCount(), 2u);  // highlight and marker

    view.RestoreGridView();
    // Removed markers leave the child count only after a frame. The highlight node stays as the
    // one remaining child and is merely switched off.
    runner.Wait();
    EXPECT_FALSE(view.AreBlockMarkersPresent());
    EXPECT_FALSE(view.GetGridItem({1, 0})->IsHighlighted());
    EXPECT_FALSE(view.GetGridItem({2, 3})->IsHighlighted());
    EXPECT_EQ(view.GetGridCell({2, 3})->childCount(), 1u);
}

TEST_F(GridViewTest, ACellBlinksForHalfASecond) {
    GridView& view = Make(5, 8);
    GridItemView& cell = *view.GetGridItem({0, 0});
    EXPECT_FALSE(cell.IsHighlighted());
    cell.BlinkOnce();
    EXPECT_TRUE(cell.IsHighlighted());
    runner.WaitSeconds(0.45);
    EXPECT_TRUE(cell.IsHighlighted());
    // 0.45 s is still within the half second, and 0.55 s is past it.
    runner.WaitSeconds(0.1);
    EXPECT_FALSE(cell.IsHighlighted());
    cell.ToggleHighlight();
    EXPECT_TRUE(cell.IsHighlighted());
}

}  // namespace
