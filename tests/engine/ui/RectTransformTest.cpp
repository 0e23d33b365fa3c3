/*
 * Checks how a RectTransform turns anchors, pivot, size and anchored position into a screen
 * rectangle, and how these values hold up when the parent, the screen or the node changes. Layout
 * values have y pointing up, while screen rectangles count y down from the top, so signs flip
 * between the inputs and the expected numbers. On the 540 × 960 test screen one canvas unit is one
 * pixel, and the canvas centre is (270, 480). The later tests hold the same rectangles against the
 * draw list and against running tweens.
 */
#include "WidgetScene.h"

#include "engine/core/NodeTweens.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransformTweens.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/ShapeMesh.h"

namespace {

using namespace engine;

class RectTransformTest : public zvtest::WidgetScene {};

// Compares field by field with float tolerance, so a failure names the value that is off.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInTheParent) {
    Node& panel = Box(*canvas, {0, 0}, {400, 200});  // screen (70, 380) to (470, 580)
    // Each case gives the layout inputs and the screen rect they must produce. In the stretched
    // one the size delta is added to the anchored span: 400 - 10 = 390 wide, centred on 270, so x
    // starts at 75.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect screen;
    } cases[] = {
        // centred, fixed size
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        // top-left corner, pivot top-left, 10 right and 20 down
        {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {80, 400, 100, 50}},
        // stretched across, inset 5 on each side horizontally
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-10, 40}, {75, 460, 390, 40}},
        // stretched fully, pivot bottom-right, moved up 10
        {{0, 0}, {1, 1}, {1, 0}, {0, 10}, {0, 0}, {70, 370, 400, 200}},
    };
    for (const Case& c : cases) {
        Node& child = panel.CreateChild("child");
        auto& rect = RectTransform::Of(child);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rect.ScreenRect(), c.screen);
        EXPECT_EQ(rect.anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, OffsetsAndParentResizeKeepTheAnchoring) {
    Node& panel = Box(*canvas, {0, 0}, {400, 200});
    Node& child = panel.CreateChild("child");
    auto& rect = RectTransform::Of(child);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // The size is what the insets leave of the parent: 400 - 10 - 30 = 360 and 200 - 20 - 40 =
    // 140.
    EXPECT_EQ(rect.size(), (Vector2{360, 140}));
    EXPECT_EQ(rect.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{-30, -40}));

    // The parent grows to the right only (pivot left): the child stretches with it.
    auto& parent = *panel.GetComponent<RectTransform>();
    // With the pivot on the left edge, x = -200 keeps that edge at screen 70. The 100 extra units
    // all go to the right, and the child widens from 360 to 460.
    parent.SetPivot({0, 0.5f});
    parent.SetAnchoredPosition({-200, 0});
    parent.SetSizeDelta({500, 200});
    ExpectRect(rect.ScreenRect(), {80, 420, 460, 140});
    EXPECT_EQ(rect.offsetMin(), (Vector2{10, 20}));

    // A node move (not through the rect) shows in the anchored position.
    child.localPosition.x += 5;
    // The insets 10 and -30 put the child's centre at -10 from the middle of its anchors; the node
    // move of 5 makes that -5.
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 5 + (10 - 30) / 2.0f);
}

TEST_F(RectTransformTest, ImagesAreDrawnWhereTheirRectsAre) {
    Node& panel = Box(*canvas, {-100, 200}, {200, 100});
    auto& child = RectTransform::Of(Box(panel, {0, 0}, {0, 0}));
    // The anchors cover the right half of the panel at full height. The panel is x 70 to 270 on
    // screen, so the child starts at 170.
    child.SetAnchors({0.5f, 0}, {1, 1});
    child.SetPivot({1, 1});
    DrawList list;
    SceneDrawer::Collect(scene, {540, 960}, list);
    ASSERT_EQ(list.Size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& shape = std::get<ShapeCommand>(list.Commands()[i].item);
        // The quad goes through the command's own transform, so this compares what is drawn with
        // what the layout reports.
        Rect drawn = ShapeMesh::Quad(shape.transform, shape.rect, {}).Bounds();
        Node& node = i == 0 ? panel : child.node();
        ExpectRect(drawn, RectTransform::Of(node).ScreenRect());
    }
    ExpectRect(child.ScreenRect(), {170, 230, 100, 100});
}

TEST_F(RectTransformTest, AScreenResizeReplacesAnchoredRects) {
    Node& panel = canvas->CreateChild("panel");
    auto& rect = RectTransform::Of(panel);
    rect.SetAnchors({0, 0}, {1, 0});  // a bar along the bottom, 50 high
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 50});
    rect.SetAnchoredPosition({0, 0});
    Frame();
    ExpectRect(rect.ScreenRect(), {0, 910, 540, 50});
    // The bar must follow the new bottom edge, 800 - 50 = 750, and take the new width while its
    // height stays 50.
    Screen::width = 600;
    Screen::height = 800;
    Frame();
    ExpectRect(rect.ScreenRect(), {0, 750, 600, 50});
}

TEST_F(RectTransformTest, AnchoredPositionTweensSnapAndYieldToLaterNodeMoves) {
    Node& box = Box(*canvas, {0, 0}, {10, 10});
    auto& rect = *box.GetComponent<RectTransform>();
    // The last argument turns snapping on. A linear move to 101 in one second passes through
    // fractions, yet x must be whole after each frame.
    TweenAnchorPos(rect, {101, 50}, 1, true).SetEase(Ease::Linear);
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_EQ(rect.anchoredPosition().x, std::round(rect.anchoredPosition().x));
    }
    // A node move started later wins: the rect tween stops writing (whole, as any overlap does).
    TweenLocalMoveY(box, -30, 0.1f);
    Frame();
    // The first tween would have reached 101 within the 60 frames below, so an unchanged x proves
    // that it stopped.
    const float x = rect.anchoredPosition().x;
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{x, -30}));
}

}  // namespace
