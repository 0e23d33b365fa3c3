/*
 * Installs the callbacks through which the kanji and word models reach the learning list, queue
 * and settings, and subscribes to the events that link them. The callbacks read their values when
 * called, so later changes of level or settings show without new wiring.
 */
#include "src/grid/model/ModelWiring.h"

#include "src/grid/model/Favorites.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/settings/SettingsMenu.h"

namespace zorvane {

ModelWiring::ModelWiring()
    : easyModeSet(SettingsMenu::OnEasyModeSet, [] { KanjiQueue::ResetLevelUpNumbers(); }),
      queueSetUp(KanjiQueue::OnKanjiQueueSetup, [this] { isQueueSetUp = true; }),
      dictionarySwitched(JapaneseDictionarySelector::OnDictionarySwitched,
                         [] { JapaneseWordControl::PrepareWordSearches(); }),
      favoritesChanged(Favorites::OnFavoritesChanged, [] {
          // A rebuild that finds too few favorites switches this source off, after which further
          // changes stop at this test until favorites are chosen again.
          if (LearningList::AreFavoritesSelected()) {
              LearningList::UpdateFromTextbookJLPT();
          }
      }) {
    KanjiControl::isEasyMode = [] { return SettingsMenu::IsEasyMode(); };
    KanjiControl::displayReadingMode = [] {
        return static_cast<int>(SettingsMenu::GetDisplayReadingMode());
    };
    // From the learning list's kept sorted list: a quiz draws tens of kanji while it sets up,
    // and copying the whole list for each draw held its frame up for tens of milliseconds.
    KanjiControl::includedKanjiByRank = [] {
        const LearningList::SortedList sorted = LearningList::SortedAvailable();
        std::vector<int> included;
        included.reserve(sorted->size());
        for (const LearningListEntry& entry : *sorted) {
            included.push_back(entry.kanji.Index());
        }
        return included;
    };
    KanjiControl::isAvailable = [](const Kanji& kanji) { return LearningList::IsAvailable(kanji); };
    KanjiControl::unlockLimit = [] { return LearningList::GetUnlockLimit(); };
    JapaneseWordControl::setupFlatListLimit = [this] {
        // KanjiQueue::maxIndex is used only after the setup event has set the flag; until then the
        // whole standalone range applies.
        return isQueueSetUp ? KanjiQueue::maxIndex : KanjiControl::MAX_KANJI_INDEX;
    };
}

// The callbacks are shared by the whole program and one captures this, so leaving them installed
// would let a later call reach a destroyed object.
ModelWiring::~ModelWiring() {
    KanjiControl::isEasyMode = nullptr;
    KanjiControl::displayReadingMode = nullptr;
    KanjiControl::includedKanjiByRank = nullptr;
    KanjiControl::isAvailable = nullptr;
    KanjiControl::unlockLimit = nullptr;
    JapaneseWordControl::setupFlatListLimit = nullptr;
}

}  // namespace zorvane
