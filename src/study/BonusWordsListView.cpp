/*
 * Skips an enable that comes before Start and rebuilds on later ones.
 */
#include "src/study/BonusWordsListView.h"

#include "src/study/BonusWordScrollerController.h"

namespace zorvane {

void BonusWordsListView::OnEnable() {
    if (isStarted) {
        bonusWordScrollerController->ReactToStateChange();
    }
}

}  // namespace zorvane
