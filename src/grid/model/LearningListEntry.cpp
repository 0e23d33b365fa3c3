/*
 * Judges whether a learning-list entry is available and converts it to and from a tab-separated
 * save line. Source state, unlock limit and time are gathered in a Rule beforehand, so a pass over
 * many entries judges them all by the same values. Both save directions replace an index outside
 * the valid range by one derived from the rank.
 */
#include "src/grid/model/LearningListEntry.h"

#include "src/grid/model/LearningList.h"
#include "src/language/Format.h"
#include "src/language/KanjiControl.h"
#include "src/language/TimeUtility.h"

#include <fmt/format.h>
#include <algorithm>

namespace zorvane {

bool LearningListEntry::IsSuspended() const {
    return IsSuspendedAt(TimeUtility::GetEpochTime());
}

LearningListEntry::Rule LearningListEntry::Rule::Current(int unlockLimit) {
    return {LearningList::IsListSourceActive(),
            unlockLimit >= 10 ? unlockLimit : LearningList::GetUnlockLimit(),
            TimeUtility::GetEpochTime()};
}

bool LearningListEntry::IsUnlocked() const {
    return kanji.Index() <= LearningList::GetUnlockLimit();
}

bool LearningListEntry::IsAvailable(const Rule& rule) const {
    if (rule.listSourceActive) {
        // Under a list source a kanji above the unlock limit or under suspension is available too.
        return isIncluded;
    }
    return isIncluded && kanji.Index() <= rule.unlockLimit && !IsSuspendedAt(rule.now);
}

std::string LearningListEntry::ToSaveLine() const {
    int index = kanji.Index();
    if (index < 1 || index > KanjiControl::MAX_KANJI_INDEX) {
        // Rank 40 gives index 39, while rank 0 gives -1 and is raised to 1.
        index = std::clamp(rankInList - 1, 1, KanjiControl::MAX_KANJI_INDEX);
    }
    return fmt::format("{}\t{}\t{}\t{}", index, isIncluded ? 1 : 0, rankInList,
                       suspensionExpirationEpochTime);
}

std::optional<LearningListEntry> LearningListEntry::FromSaveLine(std::string_view line) {
    std::optional<int> fields[4];
    size_t start = 0;
    for (auto& field : fields) {
        const size_t tab = std::min(line.find('\t', start), line.size());
        if (start > line.size()) {
            return std::nullopt;
        }
        field = Format::ParseInt(line.substr(start, tab - start));
        if (!field) {
            return std::nullopt;
        }
        // After the last field start is size + 1, so for "5\t1" the third round finds start 4
        // beyond size 3 and gives none.
        start = tab + 1;
    }
    if (start <= line.size()) {
        return std::nullopt;  // more than four fields
    }
    int index = *fields[0];
    if (index < 1 || index > KanjiControl::MAX_KANJI_INDEX) {
        index = *fields[2] - 1 > 0 ? std::min(*fields[2] - 1, KanjiControl::MAX_KANJI_INDEX) : 1;
    }
    return LearningListEntry{Kanji(index), *fields[1] != 0, *fields[2], *fields[3]};
}

}  // namespace zorvane
