#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// A CSV text (RFC 4180: commas, double-quoted cells) as rows of cells; nothing when the text
// is not well formed.
class CsvSheet {
  public:
    using Rows = std::vector<std::vector<std::string>>;
    static std::optional<Rows> Parse(std::string_view text);
};

}  // namespace zorvane
