/*
 * Drags along a slider and then sets it from code, checking the value, the width and place of the
 * fill, and which changes reach onValueChanged.
 */
#include "WidgetScene.h"

#include "engine/ui/Slider.h"

#include <vector>

namespace {

using namespace engine;

class SliderTest : public zvtest::WidgetScene {};

TEST_F(SliderTest, FollowsThePointerAndDrawsItsFill) {
    Node& node = Box(*canvas, {0, 0}, {200, 20}, "slider");  // screen x 170 to 370
    auto& slider = node.AddComponent<Slider>();
    Node& fill = node.CreateChild("fill");
    auto& fillRect = RectTransform::Of(fill);
    fillRect.SetSizeDelta({0, 0});
    slider.fillRect = &fillRect;
    slider.SetRange(0, 10);
    std::vector<float> values;
    slider.onValueChanged.Add([&](float v) { values.push_back(v); });

    // The slider starts at x 170 and is 200 wide, so 220 is (220 - 170) / 200 = 0.25 of the range,
    // which is 2.5.
    Drag({220, 480}, {320, 480}, 2);  // down at a quarter, then half way, then three quarters
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5, 7.5f}));
    EXPECT_FLOAT_EQ(fillRect.ScreenRect().width, 150);

    slider.SetWholeNumbers(true);  // 7.5 rounds to 8
    slider.SetValueWithoutNotify(-3);
    EXPECT_EQ(slider.value(), 0);
    slider.direction = Slider::Direction::RightToLeft;
    slider.SetNormalizedValue(0.25f);
    EXPECT_EQ(slider.value(), 3);  // 2.5 rounds away from zero
    // A value of 3 in 10 fills 60 of 200, measured from the right edge at 370.
    EXPECT_FLOAT_EQ(fillRect.ScreenRect().x, 370 - 60);
    // Rounding to 8 was notified; the silent set to 0 left no entry.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5, 7.5f, 8, 3}));
}

}  // namespace
