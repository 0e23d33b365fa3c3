#pragma once

#include "src/study/LearningListEntryController.h"
#include "src/study/SearchedList.h"
#include "src/study/model/LearningListBuild.h"

#include <memory>

namespace zorvane {

// The learning-list tab's list: every entry, available ones first, with its own search (the
// glossary's forms and "rank:"). It builds again on every change of the learning list.
class LearningListScrollerController : public SearchedListOf<LearningListBuild> {
  public:
    LearningListScrollerController() : SearchedListOf(LearningListEntryController::HEIGHT) {}

    engine::RecyclingListRow& GetCellView(engine::RecyclingList& scroller, int dataIndex,
                                          int cellIndex) override;

    void Start() override;

  protected:
    void StartSearch(std::string_view searchText) override;
};

}  // namespace zorvane
