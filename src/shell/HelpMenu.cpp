#include "src/shell/HelpMenu.h"

#include "engine/core/ClassState.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/KanjiQueue.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("HelpMenu", &HelpMenu::ResetClassState);
constexpr int ADVANCED_KANJI_COUNT = 100;
}  // namespace

void HelpMenu::ClearTutorialFlagsWhenDue() {
    const int kanji = KanjiQueue::GetKanjiFromLevel(KanjiQueue::CalculateLevel(false));
    if (kanji < ADVANCED_KANJI_COUNT || !hasBeenRunInThisGame) {
        for (const char* flag : {"inputTutorialHappened", "kanjiTutorialHappened",
                                 "wordTutorialHappened", "thirdInstructionsHappened"}) {
            engine::Prefs::SetInt(flag, 0);
        }
        hasBeenRunInThisGame = true;
    }
}

}  // namespace zorvane
