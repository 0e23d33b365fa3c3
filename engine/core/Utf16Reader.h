#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads the UTF-16 units of UTF-8 text one at a time, as Utf::ToUtf16 gives them, so that two
// texts can be compared unit by unit without converting either. Valid text is read in place;
// invalid text is first sanitized into a copy.
class Utf16Reader {
  public:
    explicit Utf16Reader(std::string_view utf8);

    // The next unit; none at the end.
    std::optional<char16_t> Next();

  private:
    std::string storage;
    std::string_view text;
    size_t at = 0;
    // The second half of a surrogate pair still to give.
    char16_t low = 0;
};

}  // namespace engine
