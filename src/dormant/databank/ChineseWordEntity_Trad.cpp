/*
 * Folds one word's rows into a single record: the shared columns come from row 0, the rest by row
 * position, and unused slots stay empty.
 */
#include "src/dormant/databank/ChineseWordEntity_Trad.h"

#include "src/dormant/databank/EntityRows.h"

namespace zorvane::DataBank {

ChineseWordEntity_Trad::ChineseWordEntity_Trad(
    const std::vector<std::vector<std::string>>& entries) {
    EntityRows::Check(entries, maxEntries);
    trad = entries[0][0];
    highestindex = entries[0][4];
    for (size_t i = 0; i < entries.size(); ++i) {
        simps[i] = entries[i][1];
        readings[i] = entries[i][2];
    }
}

}  // namespace zorvane::DataBank
