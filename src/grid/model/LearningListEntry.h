#pragma once

#include "src/language/Kanji.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// One kanji of the learning list: whether it is included, its rank in the learning order (0 is
// the lowest; ranks are distinct) and the end of its suspension in epoch seconds (-1: none).
struct LearningListEntry {
    // What availability depends on besides the entry, worked out once for a whole pass.
    struct Rule {
        bool listSourceActive = false;  // the include flag alone decides
        int unlockLimit = 0;
        int32_t now = 0;
        static Rule Current(int unlockLimit = -1);
    };

    Kanji kanji;
    bool isIncluded = false;
    int rankInList = 0;
    int32_t suspensionExpirationEpochTime = -1;

    bool IsUnlocked() const;
    // Suspended until the expiry second; at that second it is available again.
    bool IsSuspended() const;
    bool IsSuspendedAt(int32_t now) const {
        return suspensionExpirationEpochTime > 0 && now < suspensionExpirationEpochTime;
    }
    // An unlockLimit below 10 stands for the current unlock limit.
    bool IsAvailable(int unlockLimit) const { return IsAvailable(Rule::Current(unlockLimit)); }
    bool IsAvailable(const Rule& rule) const;

    // index TAB included TAB rank TAB expiry.
    std::string ToSaveLine() const;
    // None for a line without four integer fields. An index outside the standalone kanji
    // stands for the kanji of rank - 1, limited to 1..2200.
    static std::optional<LearningListEntry> FromSaveLine(std::string_view line);

    bool operator==(const LearningListEntry& other) const {
        return other.kanji.Index() != 0 && other.kanji.Index() == kanji.Index();
    }
};

}  // namespace zorvane
