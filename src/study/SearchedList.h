#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/study/SlicedList.h"
#include "src/study/model/SearchButtonLockout.h"

#include <limits>
#include <memory>
#include <string_view>

namespace zorvane {

// A sliced list with a search box over it: each build reads the search text once, when it starts.
class SearchedList : public SlicedList {
  public:
    engine::Wired<engine::InputField> searchInputField{this, "searchInputField"};
    engine::Wired<engine::Text> searchButtonIcon{this, "searchButtonIcon"};
    engine::Wired<engine::Node> noResultsMessage{this, "noResultsMessage"};

    // The search box's Enter: a build over its text.
    void Search();
    // The one search button: searches while no search is in force ("🔍"), else clears the box
    // and shows every item again ("❌").
    void SearchButtonClick();

    void Update() override;

  protected:
    using SlicedList::SlicedList;
    void StartBuild() final;
    void Finished() override;
    // Starts a new build over the search text, replacing the one before.
    virtual void StartSearch(std::string_view searchText) = 0;
    virtual bool ShowsNoResults() const = 0;
    virtual std::string_view SearchButtonIcon() const = 0;

  private:
    SearchButtonLockout lockout;
};

// A searched list over one kind of build (the glossary's, the learning list's), which its
// StartSearch makes.
template <class Build>
class SearchedListOf : public SearchedList {
  public:
    int NumberOfRows() const override { return build ? build->NumberOfRows() : 0; }

  protected:
    using SearchedList::SearchedList;
    // As many candidates as the frame's slice of time allows: a search over every word ends
    // within a few frames once their texts are made.
    bool StepBuild() override { return build->Step(std::numeric_limits<int>::max()); }
    bool ShowsNoResults() const override { return build->ShowsNoResults(); }
    std::string_view SearchButtonIcon() const override {
        return build->Search().SearchButtonIcon();
    }

    std::unique_ptr<Build> build;
};

}  // namespace zorvane
