#pragma once

#include "src/study/LearningListEntryController.h"
#include "src/study/SearchedList.h"
#include "src/study/model/LearningListBuild.h"

#include <limits>
#include <memory>

namespace zorvane {

// The learning-list tab's list: every entry, available ones first, with its own search (the
// glossary's forms and "rank:"). It builds again on every change of the learning list.
class LearningListScrollerController : public SearchedList {
  public:
    LearningListScrollerController() : SearchedList(LearningListEntryController::HEIGHT) {}
    int NumberOfRows() const override { return build ? build->NumberOfRows() : 0; }

    engine::RecyclingListRow& GetCellView(engine::RecyclingList& scroller, int dataIndex,
                                          int cellIndex) override;

    void Start() override;

  protected:
    void StartSearch(std::string_view searchText) override;
    // As many candidates as the frame's slice of time allows: a search over every word ends
    // within a few frames once their texts are made.
    bool StepBuild() override { return build->Step(std::numeric_limits<int>::max()); }
    bool ShowsNoResults() const override { return build->ShowsNoResults(); }
    std::string_view SearchButtonIcon() const override {
        return build->Search().SearchButtonIcon();
    }

  private:
    std::unique_ptr<LearningListBuild> build;
};

}  // namespace zorvane
