/*
 * Refuses rows the word entities could not index: their arrays have maxEntries slots, and the
 * highest column read is 4, hence at least 5 columns.
 */
#include "src/dormant/databank/EntityRows.h"

#include <stdexcept>

namespace zorvane::DataBank {

void EntityRows::Check(const std::vector<std::vector<std::string>>& entries, size_t maxEntries) {
    if (entries.empty() || entries.size() > maxEntries) {
        throw std::invalid_argument("a word needs 1 to " + std::to_string(maxEntries) + " rows");
    }
    for (const auto& row : entries) {
        if (row.size() < 5) {
            throw std::invalid_argument("a word row needs 5 columns");
        }
    }
}

}  // namespace zorvane::DataBank
