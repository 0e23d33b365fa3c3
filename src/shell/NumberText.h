#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// Numbers typed into and shown in the settings' text inputs.
struct NumberText {
    // The whole text as a finite number (blanks around it, a sign, decimals, an exponent and
    // "," group separators allowed, in the invariant form); nothing for text that is not one,
    // "NaN" and infinities included.
    static std::optional<float> ParseFinite(std::string_view text);
    // The shortest text that reads back as the same float ("2", "1.5").
    static std::string Shortest(float value);
    // One decimal: "1.5", "5.0".
    static std::string OneDecimal(float value);
    // A fraction in 0..1 as a whole percentage, halves to even: 0.605 → "60".
    static std::string Percent(float fraction);
};

}  // namespace zorvane
