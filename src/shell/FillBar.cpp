/*
 * Shows one fraction as bar and text: 0.02 sets the slider to 0.075 but reads "2.00%".
 */
#include "src/shell/FillBar.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvane {

void FillBar::SetCurrentValue(float value) {
    currentValue = value;
    if (slider) {
        slider->SetValue(std::max(value, MIN_SHOWN));
    }
    if (displayText) {
        displayText->text = fmt::format("{:.2f}%", value * 100);
    }
}

}  // namespace zorvane
