#pragma once

#include <string_view>

namespace zorvane {

// White space as the game's texts are trimmed: the Unicode White_Space characters of the basic
// plane, tested per UTF-16 unit.
class WhiteSpace {
  public:
    static bool IsWhiteSpace(char16_t unit);
    static bool IsBlank(std::u16string_view units) { return Trim(units).empty(); }
    static std::u16string_view Trim(std::u16string_view units);
    // The same trim on UTF-8 text, without converting it.
    static std::string_view Trim(std::string_view utf8);
};

}  // namespace zorvane
