#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// Number text in invariant conventions ("." decimal point, "," group separator), the same on
// every machine whatever its locale.
class Format {
  public:
    // The general format with this many significant digits: trailing zeros dropped, fixed-point
    // when -5 < exponent < digits, else "1.5E-07" / "1E+20"; "NaN", "Infinity", "-Infinity".
    static std::string General(double value, int digits);
    // Upper-case hexadecimal with at least minDigits digits.
    static std::string Hex(uint32_t value, int minDigits);

    // A 32-bit integer with optional surrounding white space and a leading sign.
    static std::optional<int32_t> ParseInt(std::string_view text);
    // A decimal number: surrounding white space, sign, "," group separators in the integer
    // part, a "." fraction and an exponent are allowed.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace zorvane
