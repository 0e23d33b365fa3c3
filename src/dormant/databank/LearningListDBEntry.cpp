/*
 * Carries the four integers of a learning list row and answers whether that kanji may be studied
 * now. It converts to and from the live LearningListEntry, and takes unlock limits and the kind of
 * list selected from LearningList. Availability therefore can change while the entry itself stays
 * the same.
 */
#include "src/dormant/databank/LearningListDBEntry.h"

#include "src/grid/model/LearningList.h"
#include "src/language/TimeUtility.h"

#include <fmt/format.h>

namespace zorvane::DataBank {

LearningListDBEntry::LearningListDBEntry(int hindex, int isIncluded, int rankInList,
                                         int suspensionExpirationEpochTime)
    : hindex(hindex),
      isIncluded(isIncluded),
      rankInList(rankInList),
      suspensionExpirationEpochTime(suspensionExpirationEpochTime) {}

// The order is that of the table's columns: index, included flag, rank, suspension end.
LearningListDBEntry::LearningListDBEntry(const std::array<int, 4>& vars)
    : LearningListDBEntry(vars[0], vars[1], vars[2], vars[3]) {}

LearningListDBEntry::LearningListDBEntry(const LearningListEntry& e)
    : LearningListDBEntry(e.kanji.Index(), e.isIncluded ? 1 : 0, e.rankInList,
                          e.suspensionExpirationEpochTime) {}

bool LearningListDBEntry::IsUnlocked() const {
    return hindex <= LearningList::GetUnlockLimit();
}

bool LearningListDBEntry::IsUnlocked(int cachedLevel) const {
    return hindex <= LearningList::GetUnlockLimit(cachedLevel);
}

// An end of 0 or less means no suspension. The end itself is exclusive: with an end of 1000, the
// entry is suspended at 999 and free at 1000.
bool LearningListDBEntry::IsSuspended() const {
    return suspensionExpirationEpochTime > 0 &&
           TimeUtility::GetEpochTime() < suspensionExpirationEpochTime;
}

std::string LearningListDBEntry::ToSaveString() const {
    return fmt::format("{}\t{}\t{}\t{}", hindex, isIncluded, rankInList,
                       suspensionExpirationEpochTime);
}

// For these selections inclusion alone decides; unlock limits and suspension are not looked at.
bool LearningListDBEntry::IsAvailable(int unlockLimit, int cachedLevel) const {
    if (LearningList::ContainsOnlyTextbooks() || LearningList::AreFavoritesSelected() ||
        LearningList::IsRTKSelected() || LearningList::IsFreqSelected() ||
        LearningList::IsGradeSelected()) {
        return IsIncluded();
    }
    if (!IsIncluded()) {
        return false;
    }
    // A limit above 9 is compared with the index directly: with 50, index 50 passes and 51 fails.
    // With 9 or less the limit is asked of LearningList instead, by cachedLevel, or without a
    // level when that is negative.
    if (unlockLimit > 9) {
        if (hindex > unlockLimit) {
            return false;
        }
    } else if (cachedLevel < 0 ? !IsUnlocked() : !IsUnlocked(cachedLevel)) {
        return false;
    }
    return !IsSuspended();
}

// The kanji is rebuilt from its index alone, and any nonzero flag becomes true.
LearningListEntry LearningListDBEntry::GetLLE() const {
    LearningListEntry entry;
    entry.kanji = Kanji(hindex);
    entry.isIncluded = isIncluded != 0;
    entry.rankInList = rankInList;
    entry.suspensionExpirationEpochTime = suspensionExpirationEpochTime;
    return entry;
}

}  // namespace zorvane::DataBank
