/*
 * Gathers one word's meanings into fixed slots in row order; with 2 rows, slots 2 to 5 stay empty
 * texts.
 */
#include "src/dormant/databank/ChineseWordEntity_TradFL.h"

#include "src/dormant/databank/EntityRows.h"

namespace zorvane::DataBank {

ChineseWordEntity_TradFL::ChineseWordEntity_TradFL(
    const std::vector<std::vector<std::string>>& entries) {
    EntityRows::Check(entries, maxEntries);
    trad = entries[0][0];
    for (size_t i = 0; i < entries.size(); ++i) {
        meanings[i] = entries[i][3];
    }
}

}  // namespace zorvane::DataBank
