/*
 * Checks a button's click listeners and the colours it gives its target image. The fixture puts
 * one image with a button at the middle of the canvas, where the pointer position (270, 480) hits
 * it. Taps and state changes go in through the scene helpers, and the result is read from the
 * listeners' log or from DrawColor, which combines the image's own colour, the state's colour and
 * the multiplier.
 */
#include "WidgetScene.h"

#include "engine/ui/Button.h"

#include <vector>

namespace {

using namespace engine;

class ButtonTest : public zvtest::WidgetScene {
  protected:
    void SetUp() override {
        WidgetScene::SetUp();
        Node& node = Box(*canvas, {0, 0}, {100, 100}, "button");
        image = node.GetComponent<Image>();
        image->color = {1, 0.5f, 0.5f, 1};
        button = &node.AddComponent<Button>();
        button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
        button->colors.highlightedColor = {0.8f, 0.8f, 0.8f, 1};
        button->colors.colorMultiplier = 1.5f;
        // Without a fade the tint is complete at once, so tests can compare exact colours without
        // stepping frames.
        button->colors.fadeDuration = 0;
        button->SetTargetGraphic(image);
    }
    Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, ListenersAddedRemovedReplacedAndInvokedFromCode) {
    std::vector<int> calls;
    auto first = button->onClick.Add([&] { calls.push_back(1); });
    button->onClick.Add([&] { calls.push_back(2); });
    Tap({270, 480});
    // The tap logged 1 and 2. With the first listener gone Invoke logs only 2, and after Clear the
    // press reaches just the new listener, which logs 3.
    button->onClick.Remove(first);
    button->onClick.Invoke();
    button->onClick.Clear();
    button->onClick.Add([&] { calls.push_back(3); });
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3}));
}

TEST_F(ButtonTest, ColourBlockTintsTheTargetByState) {
    using State = Selectable::SelectionState;
    EXPECT_EQ(image->DrawColor(), (Color{1.5f, 0.75f, 0.75f, 1.5f}));  // normal (white) × 1.5
    Pointer(PointerPhase::Down, {270, 480});
    EXPECT_EQ(button->CurrentSelectionState(), State::Pressed);
    // Pressed grey 0.5 × 1.5 gives a factor of 0.75: red 1 becomes 0.75, green and blue 0.5 become
    // 0.375. Alpha is multiplied too and reaches 1.5, so it is not clamped here.
    EXPECT_EQ(image->DrawColor(), (Color{0.75f, 0.375f, 0.375f, 1.5f}));
    image->color = {0, 0, 1, 1};  // game code recolours the tinted image
    Pointer(PointerPhase::Up, {270, 480});
    EXPECT_EQ(button->CurrentSelectionState(), State::Selected);  // pressed last
    EXPECT_EQ(image->color, (Color{0, 0, 1, 1})) << "the tint leaves the game's colour alone";
    EXPECT_EQ(image->DrawColor(), (Color{0, 0, 1, 1} * (button->colors.selectedColor * 1.5f)));
    image->color = {1, 0.5f, 0.5f, 1};

    button->SetInteractable(false);
    EXPECT_EQ(button->CurrentSelectionState(), State::Disabled);
    const Color disabled = button->colors.disabledColor * 1.5f;
    EXPECT_EQ(image->DrawColor(), (Color{1, 0.5f, 0.5f, 1} * disabled));

    // A fade takes fadeDuration of real time, also while the game is paused.
    button->colors.fadeDuration = 0.5f;
    Time::timeScale = 0;
    button->SetInteractable(true);
    // One frame covers only 1/60 s of the 0.5 s fade, so the final colour must not show yet; the
    // 40 frames below cover 0.67 s.
    Frame();
    EXPECT_NE(image->DrawColor(),
              (Color{1, 0.5f, 0.5f, 1} * (button->colors.selectedColor * 1.5f)));
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    // The time scale is global state, so it is put back before it can slow later tests.
    Time::timeScale = 1;
    EXPECT_EQ(image->DrawColor(),
              (Color{1, 0.5f, 0.5f, 1} * (button->colors.selectedColor * 1.5f)));

    // A new colour block shows from the next frame.
    button->colors.selectedColor = button->colors.normalColor = {0, 1, 0, 1};
    button->colors.fadeDuration = 0;
    Frame();
    EXPECT_EQ(image->DrawColor(), (Color{0, 0.75f, 0, 1.5f}));
}

}  // namespace
