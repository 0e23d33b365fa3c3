/*
 * Feeds recycled rows from the current build: a change of the learning list triggers a rebuild,
 * and a search replaces the build.
 */
#include "src/study/LearningListScrollerController.h"

#include "src/grid/model/LearningList.h"
#include "src/study/LearningListEntryController.h"

namespace zorvane {

using namespace engine;

void LearningListScrollerController::Start() {
    SlicedList::Start();
    RebuildOn(LearningList::OnLearningListChange);
}

RecyclingListRow& LearningListScrollerController::GetCellView(RecyclingList& scroller,
                                                              int dataIndex, int) {
    LearningListEntryController& row =
        scroller.GetCellView(LearningListEntryController::Template, "learning list row");
    // The rank is looked up separately because a search can make the row's index differ from its
    // place in the list.
    row.Init(build->Row(dataIndex), build->RankOf(dataIndex));
    return row;
}

void LearningListScrollerController::StartSearch(std::string_view searchText) {
    build = std::make_unique<LearningListBuild>(searchText);
}

}  // namespace zorvane
