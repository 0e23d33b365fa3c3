/*
 * Converts numbers to and from text without consulting the locale. Parsing of reals goes through
 * NormaliseNumber, which checks the form and strips what from_chars does not take; ParseInt does
 * its own digit loop. Input that is malformed or out of range gives no value instead of a clamped
 * one. General works from the scientific form of the number and moves the decimal point itself.
 */
#include "src/language/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zorvane {
namespace {

bool IsSpace(char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}
bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Checks the invariant number form and rewrites it without group separators and with a plain
// leading "-", ready for from_chars; empty when the text is no number.
std::string NormaliseNumber(std::string_view text) {
    text = TrimSpace(text);
    std::string out;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            out += '-';
        }
        ++i;
    }
    int digits = 0;
    // Commas are skipped wherever they stand in the integer part, without checking groups of
    // three: "1,234" and "12,34" both give 1234.
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] != ',') {
            out += text[i], ++digits;
        }
    }
    if (i < text.size() && text[i] == '.') {
        out += text[i++];
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            out += text[i], ++digits;
        }
    }
    // Digits on one side of the point are enough, so "5." and ".5" pass while "." and "-" do not.
    if (digits == 0) {
        return {};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            out += text[i++];
        }
        const size_t expStart = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            out += text[i];
        }
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused.
        if (i == expStart) {
            return {};
        }
    }
    // Anything left over, such as the "x" in "12x", makes the whole text invalid.
    return i == text.size() ? out : std::string();
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    const std::string_view trimmed = TrimSpace(text);
    // The special names are matched exactly, case included, and before NormaliseNumber, which
    // would refuse them for having no digits.
    if (trimmed == "NaN") {
        return std::numeric_limits<T>::quiet_NaN();
    }
    if (trimmed == "Infinity" || trimmed == "-Infinity") {
        return trimmed[0] == '-' ? -std::numeric_limits<T>::infinity()
                                 : std::numeric_limits<T>::infinity();
    }
    const std::string number = NormaliseNumber(text);
    if (number.empty()) {
        return std::nullopt;
    }
    T value{};
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;  // out of range as well
    }
    return value;
}

}  // namespace

// digits must be at least 1, because one digit stands before the point and digits - 1 after it.
std::string Format::General(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // "d.ddddde±x": the digits rounded once, then placed by the exponent.
    const std::string sci = fmt::format("{:.{}e}", value, digits - 1);
    const size_t ePos = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string mantissa;
    for (size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (sci[i] != '.') {
            mantissa += sci[i];
        }
    }
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    // One digit is kept, so zero comes out as "0" and not as an empty text.
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }
    std::string out = negative ? "-" : "";
    if (exponent > -5 && exponent < digits) {
        // With 7 digits, 0.00015 has mantissa "15" and exponent -4: "0.", three zeros, then "15".
        if (exponent < 0) {
            out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
        } else if (mantissa.size() <= static_cast<size_t>(exponent) + 1) {
            // The mantissa ends before the decimal point and is filled up with zeros: 1500 has
            // "15" and exponent 3, so two zeros follow.
            out += mantissa + std::string(exponent + 1 - mantissa.size(), '0');
        } else {
            // The point falls inside the mantissa: 12.5 has "125" and exponent 1, which splits
            // into "12" and "5".
            out += mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
        }
        return out;
    }
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) {
        out += "." + mantissa.substr(1);
    }
    return out + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string Format::Hex(uint32_t value, int minDigits) {
    return fmt::format("{:0{}X}", value, minDigits);
}

std::optional<int32_t> Format::ParseInt(std::string_view text) {
    text = TrimSpace(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !IsDigit(text[0])) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (char ch : text) {
        if (!IsDigit(ch)) {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
        // Checked at each digit, so value cannot overflow however long the text is. One above
        // INT32_MAX is let through here because "-2147483648" needs it; the test after the sign is
        // applied refuses the positive 2147483648.
        if (value > int64_t(INT32_MAX) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::optional<double> Format::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<float> Format::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

}  // namespace zorvane
