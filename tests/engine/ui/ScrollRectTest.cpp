#include "WidgetScene.h"

#include "engine/ui/ScrollRect.h"

#include <vector>

namespace {

using namespace engine;

// A 200×300 viewport over a content 500 wide and 1000 tall, anchored at the viewport's top-left.
class ScrollRectTest : public zvtest::WidgetScene {
  protected:
    void SetUp() override {
        WidgetScene::SetUp();
        Node& view = Box(*canvas, {0, 0}, {200, 300}, "view");
        scroll = &view.AddComponent<ScrollRect>();
        Node& holder = view.CreateChild("content");
        content = &RectTransform::Of(holder);
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({500, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->onValueChanged.Add([this](Vector2 p) { reported.push_back(p); });
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> reported;
};

TEST_F(ScrollRectTest, NormalizedPositionsMapOntoTheContentsRoom) {
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 1}));  // left, top
    scroll->SetVerticalNormalizedPosition(0);                  // the bottom
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 700}));
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{-150, 700}));
    scroll->SetContentPosition({100, -50});  // clamped to the room there is
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 1}));
    EXPECT_EQ(reported.size(), 3u);

    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->SetContentPosition({100, -50});
    EXPECT_EQ(content->anchoredPosition(), (Vector2{100, -50}));
}

TEST_F(ScrollRectTest, TheWheelAndAVerticalOnlyDrag) {
    scroll->horizontal = false;
    scroll->inertia = false;
    Drag({270, 600}, {200, 450});  // 150 up and 70 left: only the vertical part moves
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 150}));
    InputFrame wheel;
    wheel.pointers = {{0, PointerPhase::Move, {270, 480}, 0}};
    wheel.wheel = {0, 1};  // one step up shows what is above
    Frame(wheel);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 150 - ScrollRect::WHEEL_STEP}));
}

// A strip that scrolls sideways at the top of a vertical list: drags across it move the strip,
// drags and the wheel along the list move the list.
TEST_F(ScrollRectTest, DragsTheStripDoesNotScrollGoToTheListAroundIt) {
    scroll->horizontal = false;
    scroll->inertia = false;
    Node& stripNode = Box(content->node(), {0, 0}, {200, 100}, "strip");  // screen y 330..430
    auto& stripRect = RectTransform::Of(stripNode);
    stripRect.SetAnchors({0, 1}, {0, 1});
    stripRect.SetPivot({0, 1});
    stripRect.SetAnchoredPosition({0, 0});
    auto& strip = stripNode.AddComponent<ScrollRect>();
    strip.vertical = false;
    strip.inertia = false;
    auto& stripContent = RectTransform::Of(stripNode.CreateChild("buttons"));
    stripContent.SetAnchors({0, 1}, {0, 1});
    stripContent.SetPivot({0, 1});
    stripContent.SetSizeDelta({600, 100});
    strip.content = &stripContent;

    Drag({300, 380}, {220, 385});  // across: the strip
    EXPECT_EQ(stripContent.anchoredPosition(), (Vector2{-80, 0}));
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 0}));

    Drag({300, 420}, {290, 300});  // along the list, started on the strip
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 120}));
    EXPECT_EQ(stripContent.anchoredPosition(), (Vector2{-80, 0}));

    InputFrame wheel;
    wheel.pointers = {{0, PointerPhase::Move, {300, 300}, 0}};  // over the moved strip
    wheel.wheel = {0, -1};
    Frame(wheel);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 120 + ScrollRect::WHEEL_STEP}));
    EXPECT_EQ(stripContent.anchoredPosition(), (Vector2{-80, 0}));
}

// Positions far out on a long content are exact, to less than a unit.
TEST_F(ScrollRectTest, PositionsAreExactFarOutWithAnOrigin) {
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->contentExtent = Vector2d(500, 98780250);
    scroll->SetContentOrigin({0, 98779000});
    scroll->SetContentPosition({0, 98779000.25});
    EXPECT_EQ(scroll->ContentPosition(), (Vector2d{0, 98779000.25}));
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 0.25f}));
    Drag({270, 600}, {270, 587});  // 13 units: a float there moves by 8 or 16
    EXPECT_EQ(scroll->ContentPosition(), (Vector2d{0, 98779013.25}));
    scroll->SetContentPosition({0, 1e9});  // clamped to the end
    EXPECT_EQ(scroll->ContentPosition(), (Vector2d{0, 98780250 - 300}));
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->SetContentOrigin({0, 98779500});  // the position stays
    EXPECT_EQ(scroll->ContentPosition().y, 98780250 - 300);
    EXPECT_EQ(content->anchoredPosition().y, 450);
}

}  // namespace
