#include "WidgetScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventHandlers.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

// Records the pointer events it gets, as "name:event".
class PressRecorder : public Behaviour,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler {
  public:
    explicit PressRecorder(std::vector<std::string>& log) : log(log) {}
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }

  protected:
    void Note(const char* what) { log.push_back(node().name + ":" + what); }

  private:
    std::vector<std::string>& log;
};

class DragRecorder : public PressRecorder, public DragHandler {
  public:
    using PressRecorder::PressRecorder;
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};

class EventSystemTest : public zvtest::WidgetScene {
  protected:
    Button& MakeButton(Node& parent, Vector2 at, int& clicks, std::string name) {
        Node& node = Box(parent, at, {100, 100}, std::move(name));
        auto& button = node.AddComponent<Button>();
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TopmostTargetGetsTheClickAndChildLabelsPassItUp) {
    int under = 0, over = 0;
    MakeButton(*canvas, {0, 0}, under, "under");
    Button& top = MakeButton(*canvas, {30, 0}, over, "over");  // later sibling: drawn on top
    Box(top.node(), {0, 0}, {20, 20}, "label");                // a graphic inside the button

    Tap({300, 480});  // where both overlap, on the label
    Tap({230, 480});  // only the lower button
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);

    // A click that ends off the pressed button is no click.
    Pointer(PointerPhase::Down, {300, 480});
    Pointer(PointerPhase::Up, {500, 900});
    EXPECT_EQ(over, 1);

    top.node().GetComponent<Image>()->raycastTarget = false;
    top.node().Find("label")->GetComponent<Image>()->raycastTarget = false;
    Tap({300, 480});
    EXPECT_EQ(under, 2);
}

// A panel shrunk to nothing (a closed card) lets taps through to what lies under it.
TEST_F(EventSystemTest, APanelScaledToNothingCatchesNoTap) {
    int under = 0, over = 0;
    MakeButton(*canvas, {0, 0}, under, "under");
    Button& card = MakeButton(*canvas, {0, 0}, over, "card");
    for (const Vector3 folded : {Vector3{0, 0, 0}, Vector3{1, 0, 1}, Vector3{0, 1, 1}}) {
        card.node().localScale = folded;
        Tap({270, 480});
    }
    EXPECT_EQ(over, 0);
    EXPECT_EQ(under, 3);
    card.node().localScale = Vector3::One();
    Tap({270, 480});
    EXPECT_EQ(over, 1);
}

TEST_F(EventSystemTest, ANestedCanvasSortsAboveWithoutMovingItsNode) {
    int under = 0, over = 0;
    Button& first = MakeButton(*canvas, {100, 0}, over, "first");
    MakeButton(*canvas, {120, 0}, under, "second");  // later: on top, until the first sorts higher
    first.node().AddComponent<Canvas>().sortingOrder = 5;
    EXPECT_EQ(RectTransform::Of(first.node()).ScreenRect(), (Rect{320, 430, 100, 100}));
    Tap({400, 480});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // Added before the rect transform, a nested canvas does not lend the node the whole screen.
    Node& raised = canvas->CreateChild("raised");
    raised.AddComponent<Canvas>().sortingOrder = 6;
    RectTransform::Of(raised).SetSizeDelta({50, 50});
    EXPECT_EQ(raised.AddComponent<Image>().LocalRect(), (Rect{-25, -25, 50, 50}));
    Tap({400, 480});
    EXPECT_EQ(over, 2) << "the raised image covers only the middle";
}

// The raycast knows a node's components by their kinds: a picture, mask or canvas group taken
// away or added later counts from the next tap on.
TEST_F(EventSystemTest, ComponentsRemovedOrAddedLaterCountForTheNextTap) {
    int clicks = 0, under = 0;
    MakeButton(*canvas, {0, 0}, under, "under");
    Button& button = MakeButton(*canvas, {0, 0}, clicks, "button");
    Node& node = button.node();
    Destroy(*node.GetComponent<Image>());
    Frame();  // gone at the frame's end
    Tap({270, 480});
    EXPECT_EQ(node.GetComponent<Graphic>(), nullptr);
    EXPECT_EQ(under, 1) << "no picture of its own, the button catches nothing";
    node.AddComponent<Image>();
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    auto& group = node.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Tap({270, 480});
    EXPECT_EQ(under, 2);
    Destroy(group);
    Frame();
    Tap({270, 480});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AMaskCutsOffTheClicksOfWhatItHides) {
    int clicks = 0;
    Node& viewport = Box(*canvas, {0, 0}, {100, 100}, "viewport");  // screen 220..320
    viewport.AddComponent<Mask>();
    MakeButton(viewport, {60, 0}, clicks, "row");  // reaches out to 380
    Tap({300, 480});                               // the visible part
    Tap({350, 480});                               // the hidden part
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrLetThrough) {
    int under = 0, over = 0;
    MakeButton(*canvas, {0, 0}, under, "under");
    Node& panel = Box(*canvas, {0, 0}, {300, 300}, "panel");
    panel.GetComponent<Image>()->raycastTarget = false;
    auto& group = panel.AddComponent<CanvasGroup>();
    Button& button = MakeButton(panel, {0, 0}, over, "over");

    button.colors.fadeDuration = 0;
    auto* image = button.node().GetComponent<Image>();
    button.SetTargetGraphic(image);
    group.interactable = false;  // inert but still catching the pointer
    Tap({270, 480});
    EXPECT_EQ(over + under, 0);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(image->DrawColor(), button.colors.disabledColor);  // the tint follows the group

    group.blocksRaycasts = false;  // the pointer goes through to the button below
    Tap({270, 480});
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 0);

    group.interactable = true;
    group.blocksRaycasts = true;
    button.SetInteractable(false);
    Tap({270, 480});
    button.onClick.Invoke();  // listeners run from code regardless
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
}

TEST_F(EventSystemTest, DragPastTheThresholdCancelsTheClick) {
    Node& list = Box(*canvas, {0, 0}, {300, 300}, "list");
    list.AddComponent<DragRecorder>(log);
    Node& item = Box(list, {0, 0}, {100, 100}, "item");
    int clicks = 0;
    item.AddComponent<Button>().onClick.Add([&] { ++clicks; });
    item.AddComponent<PressRecorder>(log);

    Drag({270, 480}, {275, 480});  // under the threshold: a click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"item:enter", "list:enter", "item:down", "item:up",
                                             "item:click", "item:exit", "list:exit"}));

    log.clear();
    Drag({270, 480}, {270, 380}, 2);  // a drag: the list takes it, the item's press ends
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"item:enter", "list:enter", "item:down", "item:exit",
                                             "list:begin", "item:up", "list:drag", "list:drag",
                                             "list:end", "list:exit"}));
}

TEST_F(EventSystemTest, TouchesAreRoutedSeparatelyAndKeepStartPositions) {
    int left = 0, right = 0;
    MakeButton(*canvas, {-150, 0}, left, "left");
    MakeButton(*canvas, {150, 0}, right, "right");
    InputFrame down;
    down.pointers = {{1, PointerPhase::Down, {120, 480}, 0},
                     {2, PointerPhase::Down, {420, 480}, 0}};
    Frame(down);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    InputFrame move;
    move.pointers = {{2, PointerPhase::Move, {425, 470}, 0}, {1, PointerPhase::Up, {120, 480}, 0}};
    Frame(move);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    const Touch& second = Input::GetTouch(1);
    EXPECT_EQ(second.phase, TouchPhase::Moved);
    EXPECT_EQ(second.startPosition, (Vector2{420, 480}));
    EXPECT_EQ(second.deltaPosition, (Vector2{5, -10}));

    Pointer(PointerPhase::Up, {425, 470}, 2);
    EXPECT_EQ(right, 1);
    Pointer(PointerPhase::Down, {420, 480}, 3);
    Pointer(PointerPhase::Cancel, {420, 480}, 3);  // a cancelled touch does not click
    EXPECT_EQ(right, 1);
    EXPECT_FALSE(Input::mousePresent());
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A touch claimed after its press (another behaviour used it first) lets the press go without a
// click, stays over the interface to its end, and the next touch clicks again.
TEST_F(EventSystemTest, AClaimedTouchClicksNothingToItsEnd) {
    int clicks = 0;
    MakeButton(*canvas, {0, 0}, clicks, "button").node().AddComponent<PressRecorder>(log);
    Pointer(PointerPhase::Down, {270, 480}, 1);
    EventSystem& events = *EventSystem::current();
    events.ClaimTouch(1);
    EXPECT_EQ(
        log, (std::vector<std::string>{"button:enter", "button:down", "button:up", "button:exit"}));
    Pointer(PointerPhase::Move, {900, 900}, 1);
    EXPECT_TRUE(events.IsPointerOverUi()) << "off every target, but claimed";
    Pointer(PointerPhase::Up, {270, 480}, 1);
    EXPECT_EQ(clicks, 0);
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST(Input, QuickTapsAndKeysAreNotLostBetweenFrames) {
    Input::Reset();
    InputFrame frame;
    frame.pointers = {{0, PointerPhase::Down, {5, 5}, 0}, {0, PointerPhase::Up, {5, 5}, 0}};
    frame.keys = {{Key::Escape, true}, {Key::A, true}, {Key::A, false}};
    Input::BeginFrame(frame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKeyDown(Key::A) && Input::GetKeyUp(Key::A) && !Input::GetKey(Key::A));
    EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0));

    Input::BeginFrame({});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Input::BeginFrame({});
    EXPECT_EQ(Input::touchCount(), 0);
    Input::Reset();
}

}  // namespace
