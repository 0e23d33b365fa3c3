#pragma once

#include <string>
#include <string_view>

namespace engine {

// %XX escapes for addresses and form bodies, which differ only in what they keep as it is.
class PercentEncoding {
  public:
    // Letters, digits and the bytes of `kept` stay; with spaceAsPlus a space becomes "+"; every
    // other byte becomes %XX in upper-case hex.
    static std::string Encode(std::string_view text, std::string_view kept,
                              bool spaceAsPlus = false);
};

}  // namespace engine
