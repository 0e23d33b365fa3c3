#pragma once

#include <array>
#include <string>
#include <vector>

namespace zorvane::DataBank {

// One word of a meaning database as a build inserts it, from the word's 1 to 6 dictionary rows
// (traditional at 0, meaning at 3).
class ChineseWordEntity_TradFL {
  public:
    static constexpr size_t maxEntries = 6;

    // Throws std::invalid_argument for no rows, more than maxEntries or a row that is too short.
    explicit ChineseWordEntity_TradFL(const std::vector<std::vector<std::string>>& entries);

    std::string trad;
    std::array<std::string, maxEntries> meanings;
};

}  // namespace zorvane::DataBank
