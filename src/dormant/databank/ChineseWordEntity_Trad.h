#pragma once

#include <array>
#include <string>
#include <vector>

namespace zorvane::DataBank {

// One word of the word database as a build inserts it, from the word's 1 to 6 dictionary rows
// (traditional at 0, simplified at 1, reading at 2, highest index at 4).
class ChineseWordEntity_Trad {
  public:
    static constexpr size_t maxEntries = 6;

    // Throws std::invalid_argument for no rows, more than maxEntries or a row that is too short.
    explicit ChineseWordEntity_Trad(const std::vector<std::vector<std::string>>& entries);

    std::string trad;
    std::array<std::string, maxEntries> simps;
    std::array<std::string, maxEntries> readings;
    std::string highestindex;
};

}  // namespace zorvane::DataBank
