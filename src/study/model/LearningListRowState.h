#pragma once

#include "src/grid/model/LearningListEntry.h"

#include <string>
#include <string_view>

namespace zorvane {

// What a learning-list row (and the kanji panel's learning-list tab, by the same rule) shows of
// an entry: its rank or "-", which of its buttons can be pressed, whether the card is dimmed,
// and the captions of the suspend and exclude/include buttons in the interface language. The
// buttons do nothing under a source that decides inclusion itself (textbooks only, an RTK
// lesson, a frequency, a grade); the minimum of included kanji holds back only the presses that
// would take a kanji out (suspend, exclude), never unsuspend or include.
struct LearningListRowState {
    std::string rankText;
    bool isSuspendInteractable = false;
    bool isExcludeInteractable = false;
    bool areRankButtonsInteractable = false;  // to top, bury
    bool isDimmed = false;
    std::string suspendButtonText;
    std::string excludeButtonText;

    // rank: the entry's position from 1 in the list with the available entries on top.
    // languageCode: the interface language, in any case ("SP", "jp").
    static LearningListRowState Of(const LearningListEntry& entry, int rank,
                                   std::string_view languageCode);
    // The two captions alone, for the entry's kanji as the learning list holds it now.
    static std::string SuspendButtonText(const Kanji& kanji, std::string_view languageCode);
    static std::string ExcludeButtonText(const Kanji& kanji, std::string_view languageCode);
};

}  // namespace zorvane
