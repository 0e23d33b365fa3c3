#pragma once

#include "src/grid/model/LearningListEntry.h"

#include <array>
#include <cstdint>
#include <string>

namespace zorvane::DataBank {

// One kanji of the learning list as its database row holds it, with the live entry's rules.
class LearningListDBEntry {
  public:
    LearningListDBEntry(int hindex, int isIncluded, int rankInList,
                        int suspensionExpirationEpochTime);
    explicit LearningListDBEntry(const std::array<int, 4>& vars);
    explicit LearningListDBEntry(const LearningListEntry& e);

    bool IsIncluded() const { return isIncluded != 0; }
    bool IsUnlocked() const;
    bool IsUnlocked(int cachedLevel) const;
    int GetSuspensionExpirationEpochTime() const { return suspensionExpirationEpochTime; }
    bool IsSuspended() const;
    std::string ToSaveString() const;
    bool IsAvailable(int unlockLimit, int cachedLevel) const;
    // The kanji of an index the tables lack is the empty kanji.
    LearningListEntry GetLLE() const;

    int Hindex() const { return hindex; }
    int RankInList() const { return rankInList; }

  private:
    int hindex;
    int isIncluded;
    int rankInList;
    int suspensionExpirationEpochTime;
};

}  // namespace zorvane::DataBank
