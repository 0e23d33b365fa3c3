/*
 * Changes and compares the case of the 26 ASCII letters and passes other bytes through unchanged,
 * so UTF-8 text keeps its length and its non-ASCII characters.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zorvane {

// Letter case of ASCII text, independent of the locale (codes, romaji, English keys).
class AsciiCase {
  public:
    static constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }
    static constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }
    static std::string ToLower(std::string_view text) { return Map(text, Lower); }
    static std::string ToUpper(std::string_view text) { return Map(text, Upper); }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        // Both ends are given, so texts of different length compare as unequal instead of one
        // being read past its end.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return Lower(x) == Lower(y); });
    }

  private:
    static std::string Map(std::string_view text, char (*map)(char)) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(), map);
        return out;
    }
};

}  // namespace zorvane
