#pragma once

#include "engine/core/Color.h"

namespace engine {

// The tints of a widget's target graphic by state, times the multiplier, faded over
// fadeDuration seconds of real time.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    constexpr bool operator==(const ColorBlock&) const = default;
};

}  // namespace engine
