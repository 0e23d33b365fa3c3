/*
 * Checks where vertical, horizontal and grid groups put their children, comparing screen
 * rectangles with positions worked out by hand. A test builds a group of known size, adds boxes,
 * sets the layout's fields and then triggers a layout: by Rebuild on the component, by
 * ForceRebuildLayoutImmediate on a node, or by stepping a frame. Changed settings show in the
 * children only after one of these.
 */
#include "WidgetScene.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// Group rects are 200×300 centred on the canvas: screen (170, 330) to (370, 630).
class LayoutGroupTest : public zvtest::WidgetScene {
  protected:
    Node& Group() { return Box(*canvas, {0, 0}, {200, 300}, "group"); }
    // The index follows the order of the children in the node, not their place on screen, which
    // matters once the arrangement is reversed.
    static Rect At(Node& group, size_t i) {
        return group.GetChild(i).GetComponent<RectTransform>()->ScreenRect();
    }
};

TEST_F(LayoutGroupTest, VerticalStacksWithPaddingSpacingAndAlignment) {
    Node& group = Group();
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    layout.padding = {10, 20, 5, 0};
    layout.spacing = 4;
    layout.childAlignment = TextAnchor::UpperRight;
    Box(group, {0, 0}, {50, 30});
    // A different pivot must not shift the result: the layout places the rectangle's edges, not
    // its pivot.
    Box(group, {0, 0}, {60, 40}).GetComponent<RectTransform>()->SetPivot({0, 1});
    Box(group, {0, 0}, {10, 10}).SetActive(false);  // inactive children take no place
    layout.Rebuild();
    // Padding is left, right, top, bottom. The right edge is 370 - 20 = 350, so the 50-wide child
    // starts at 300; the top is 330 + 5. The next child follows at 335 + 30 + 4 = 369.
    EXPECT_EQ(At(group, 0), (Rect{300, 335, 50, 30}));
    EXPECT_EQ(At(group, 1), (Rect{290, 369, 60, 40}));

    layout.reverseArrangement = true;
    layout.childAlignment = TextAnchor::LowerCenter;
    layout.childControlWidth = layout.childForceExpandWidth = true;
    layout.Rebuild();
    // Reversed, child 1 comes first. Both get the full inner width, 200 - 10 - 20 = 170, and the
    // stack of 40 + 4 + 30 ends at the group's bottom edge, 630, so it starts at 556.
    EXPECT_EQ(At(group, 1), (Rect{180, 556, 170, 40}));
    EXPECT_EQ(At(group, 0), (Rect{180, 600, 170, 30}));
}

TEST_F(LayoutGroupTest, AHeldChildKeepsItsSlotButStaysWhereItIs) {
    Node& group = Group();
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    Box(group, {0, 0}, {50, 30});
    Node& held = Box(group, {0, 0}, {50, 30});
    Box(group, {0, 0}, {50, 30});
    layout.Rebuild();
    const Rect third = At(group, 2);
    held.GetComponent<RectTransform>()->layoutHeld = true;
    held.localPosition = {40, 40, 0};
    layout.Rebuild();
    EXPECT_EQ(held.localPosition, Vector3(40, 40, 0));
    // Had the held child given up its slot, the third would have moved up from 390 to 360.
    EXPECT_EQ(At(group, 2), third);
}

TEST_F(LayoutGroupTest, HorizontalSharesTheRowWhenExpanding) {
    Node& group = Group();
    auto& layout = group.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childControlWidth = layout.childForceExpandWidth = true;
    layout.childAlignment = TextAnchor::MiddleLeft;
    for (int i = 0; i < 3; ++i) {
        Box(group, {0, 0}, {20, 20});
    }
    layout.Rebuild();
    for (size_t i = 0; i < 3; ++i) {
        // Two gaps of 10 leave 180 of the 200, so each child is 60 wide and starts 70 after the
        // one before. The height is not controlled and stays 20, centred at 480.
        EXPECT_EQ(At(group, i), (Rect{170 + 70.0f * i, 470, 60, 20})) << i;
    }
}

TEST_F(LayoutGroupTest, GridFillsFromItsStartCorner) {
    Node& group = Group();
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.cellSize = {50, 40};
    grid.spacing = {10, 5};
    for (int i = 0; i < 5; ++i) {
        Box(group, {0, 0}, {1, 1});
    }
    // Cells repeat every 60 across and 45 down. The expected corners for the fixed constraints
    // come from two columns or two rows. From the upper right, child 0 takes x 230 and child 1 x
    // 170, while child 4 opens the third row at 330 + 90 = 420. From the lower left going
    // vertically, child 1 sits above child 0, and child 4 starts the third column at 170 + 120 =
    // 290.
    struct Case {
        GridLayoutGroup::Corner corner;
        LayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        Vector2 second, last;  // screen corners of children 1 and 4
    } cases[] = {
        // flexible: three 50-wide columns fit in 200
        {GridLayoutGroup::Corner::UpperLeft,
         LayoutGroup::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         {230, 330},
         {230, 375}},
        {GridLayoutGroup::Corner::UpperRight,
         LayoutGroup::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         {170, 330},
         {230, 420}},
        {GridLayoutGroup::Corner::LowerLeft,
         LayoutGroup::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount,
         {170, 330},
         {290, 375}},
    };
    for (const Case& c : cases) {
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.constraint = c.constraint;
        LayoutGroup::ForceRebuildLayoutImmediate(group);
        Rect second = At(group, 1), last = At(group, 4);
        EXPECT_EQ((Vector2{second.x, second.y}), c.second) << static_cast<int>(c.corner);
        EXPECT_EQ((Vector2{last.x, last.y}), c.last) << static_cast<int>(c.corner);
        // The boxes were made 1×1, so this shows that the grid sets their size.
        EXPECT_EQ(second.width, 50);
    }
}

TEST_F(LayoutGroupTest, RelaysOutAfterEachFrameAndWhenForced) {
    Node& group = Group();
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    Box(group, {0, 0}, {20, 20});
    Frame();
    Node& added = Box(group, {0, 0}, {20, 20});
    added.SetAsFirstSibling();
    // Started from the canvas, the rebuild reaches the group below it without a frame. The new
    // first child takes 330 and pushes the older one to 350.
    LayoutGroup::ForceRebuildLayoutImmediate(*canvas);
    EXPECT_EQ(At(group, 0).y, 330);
    EXPECT_EQ(At(group, 1).y, 350);
    layout.padding.top = 10;
    Frame();
    EXPECT_EQ(At(group, 0).y, 340);
}

}  // namespace
