#pragma once

#include <string_view>

namespace engine {

// The blanks of line-based formats (settings lines, HTTP header lines): space, tab, CR, LF.
class AsciiSpace {
  public:
    static std::string_view Trim(std::string_view text);
};

}  // namespace engine
