/*
 * Turns the current round's bonus words into rows and serves them to the list by index. Start also
 * subscribes to changes of the favorites.
 */
#include "src/study/BonusWordScrollerController.h"

#include "src/grid/controller/WordBonusController.h"
#include "src/grid/model/Favorites.h"
#include "src/study/GlossaryRow.h"
#include "src/study/model/BonusWordRows.h"

namespace zorvane {

using namespace engine;

RecyclingListRow& BonusWordScrollerController::GetCellView(RecyclingList& scroller, int dataIndex,
                                                           int) {
    // The index is not checked: it must be below NumberOfRows().
    return GlossaryRow::In(scroller, rows[static_cast<size_t>(dataIndex)]);
}

void BonusWordScrollerController::Start() {
    SlicedList::Start();
    RebuildOn(Favorites::OnFavoritesChanged);
}

// A few words: the whole list in one slice.
void BonusWordScrollerController::StartBuild() {
    const WordBonusController* bonus = WordBonusController::current.Get();
    // Without a current bonus controller the rows are emptied, so no earlier round's words remain.
    rows = bonus ? BonusWordRows::Of(bonus->bonusWords, bonus->numConcurrentBonusWords)
                 : std::vector<LexigramScrollerData>{};
}

}  // namespace zorvane
