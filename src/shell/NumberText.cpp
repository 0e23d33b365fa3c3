/*
 * Turns typed text into a float and floats back into text. Parsing trims the blanks, drops the
 * commas and then requires the whole rest to be one finite number.
 */
#include "src/shell/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace zorvane {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<float> NumberText::ParseFinite(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    std::string digits;
    for (char c : text) {
        // Commas go wherever they stand, without a check of the grouping: "1,234.5" reads as
        // 1234.5.
        if (c != ',') {
            digits += c;
        }
    }
    // from_chars takes no leading '+'.
    std::string_view number = digits;
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    // The end must be reached, so "12abc" fails although 12 was read. A number too large for a
    // float sets the error, while "inf" and "nan" parse without one and are caught by isfinite.
    if (error != std::errc() || end != number.data() + number.size() || number.empty() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string NumberText::Shortest(float value) {
    return fmt::format("{}", value);
}

std::string NumberText::OneDecimal(float value) {
    return fmt::format("{:.1f}", value);
}

// std::nearbyint rounds halves to even in the default rounding mode.
std::string NumberText::Percent(float fraction) {
    return fmt::format("{}", static_cast<int>(std::nearbyint(fraction * 100)));
}

}  // namespace zorvane
