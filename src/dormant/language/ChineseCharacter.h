#pragma once

#include <string_view>

namespace zorvane {

// Tells hanzi from other characters.
class ChineseCharacter {
  public:
    // True when any character of the text is a CJK unified or compatibility ideograph.
    static bool IsHanzi(std::string_view text);
    static bool IsHanzi(char32_t c);
};

}  // namespace zorvane
