#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// UTF-8 text seen as UTF-16 units, for the rules that count or index units.
// Invalid input bytes and lone surrogates become U+FFFD.
class Utf16 {
  public:
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view units);
    static std::string ToUtf8(char16_t unit) { return ToUtf8(std::u16string_view(&unit, 1)); }
    static bool IsWhiteSpace(char16_t unit);
    static bool IsBlank(std::u16string_view units);
    static std::u16string_view Trim(std::u16string_view units);
};

}  // namespace zorvane
