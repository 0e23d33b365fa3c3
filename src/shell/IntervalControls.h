#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

#include <string>

namespace zorvane {

// The easy-mode interval as a slider with a text input beside it (settings and check-in): kept
// between SettingsMenu::MIN_INTERVAL and MAX_INTERVAL, shown with one decimal.
struct IntervalControls {
    // The stored interval on both.
    static void ShowStored(engine::Slider& slider, engine::InputField& input);
    // The slider moved: the text follows and the interval is stored.
    static void OnSlider(engine::InputField& input, float value);
    // A typed finite number is clamped, shown and stored; other text puts the value in force back.
    static void OnTyped(engine::Slider& slider, engine::InputField& input, const std::string& text);
};

}  // namespace zorvane
