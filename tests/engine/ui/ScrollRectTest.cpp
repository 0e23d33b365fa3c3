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

}  // namespace
