/*
 * Fills the hooks of KanjiControl and PlayerStats with lambdas that ask the settings, the learning
 * list and the queue anew at each call, so later changes there show without another Install.
 */
#include "src/grid/model/KanjiControlSeams.h"

#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "src/language/KanjiControl.h"
#include "src/shell/PlayerStats.h"
#include "src/shell/SettingsMenu.h"

namespace zorvane {

void KanjiControlSeams::Install() {
    KanjiControl::isEasyMode = [] { return SettingsMenu::IsEasyMode(); };
    KanjiControl::displayReadingMode = [] {
        return static_cast<int>(SettingsMenu::GetDisplayReadingMode());
    };
    KanjiControl::includedKanjiByRank = [] {
        std::vector<Kanji> included;
        // Each kanji is moved out of its entry, so this list must be the lambda's own.
        for (LearningListEntry& entry : LearningList::GetSortedListOfOnlyIncludeds()) {
            included.push_back(std::move(entry.kanji));
        }
        return included;
    };
    KanjiControl::isAvailable = [](const Kanji& kanji) { return LearningList::IsAvailable(kanji); };
    KanjiControl::unlockLimit = [] { return LearningList::GetUnlockLimit(); };
    PlayerStats::unlockedKanjiIndex = [] { return KanjiQueue::maxIndex; };
}

}  // namespace zorvane
