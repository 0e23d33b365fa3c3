/*
 * Sets up the kanji model and loads the learning list before raising the completion event, so
 * listeners find both done; without a kanjiControl nothing happens.
 */
#include "src/shell/LanguageChainStandIn.h"

#include "src/grid/model/LearningList.h"
#include "src/language/KanjiControl.h"
#include "src/shell/LocalizationView.h"

namespace zorvane {

void LanguageChainStandIn::Start() {
    if (!KanjiControl::AreTablesSound() || !kanjiControl) {
        return;
    }
    kanjiControl->Init(true);
    LearningList::LoadLearningList();
    LocalizationView::OnLocalizationCompleteAction.Invoke();
}

}  // namespace zorvane
