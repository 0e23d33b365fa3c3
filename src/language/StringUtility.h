#pragma once

#include <string>

namespace zorvane {

// Text classification, codes and formatting shared by every subsystem.
class StringUtility {
  public:
    // Upper-case hex of the unit's code point, at least four digits; a lone surrogate gives FFFD.
    static std::string GetHexCode(char16_t character);
};

}  // namespace zorvane
