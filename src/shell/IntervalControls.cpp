/*
 * Keeps a slider and a text input on the same easy-mode interval, which SettingsMenu stores. Both
 * are set without notification, so that updating one does not set off the other's handler. Typed
 * numbers end in the same path as a slider move.
 */
#include "src/shell/IntervalControls.h"

#include "src/settings/SettingsMenu.h"
#include "src/shell/NumberText.h"

#include <algorithm>

namespace zorvane {

void IntervalControls::ShowStored(engine::Slider& slider, engine::InputField& input) {
    const float interval = SettingsMenu::GetEasyModeInterval();
    slider.SetValueWithoutNotify(interval);
    input.SetTextWithoutNotify(NumberText::Shortest(interval));
}

void IntervalControls::OnSlider(engine::InputField& input, float value) {
    input.SetTextWithoutNotify(NumberText::OneDecimal(value));
    SettingsMenu::SetEasyModeInterval(value);
}

void IntervalControls::OnTyped(engine::Slider& slider, engine::InputField& input,
                               const std::string& text) {
    const std::optional<float> typed = NumberText::ParseFinite(text);
    if (!typed) {
        // The slider still holds the last accepted value, so the text is restored from it.
        input.SetTextWithoutNotify(NumberText::OneDecimal(slider.value()));
        return;
    }
    slider.SetValueWithoutNotify(
        std::clamp(*typed, SettingsMenu::MIN_INTERVAL, SettingsMenu::MAX_INTERVAL));
    // Reads the value back from the slider, so the text and the stored interval match what it
    // holds.
    OnSlider(input, slider.value());
}

}  // namespace zorvane
