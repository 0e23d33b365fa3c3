#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListDataSource.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "src/study/model/SearchButtonLockout.h"

#include <string>
#include <string_view>

namespace zorvane {

// A list screen with a search box: it feeds its recycling list from a build that reads the
// search text once and tests its candidates a slice per frame, showing the rows found so far at
// each pause. A newer build replaces a running one whole, so no row of an older search shows.
// A list that is not shown only forgets its rows; it builds when next shown. When a build ends
// the list stands where it stood when the build was asked for, so a rebuild after a change in a
// row does not move it.
class SearchedList : public engine::Behaviour,
                     public engine::Wiring,
                     public engine::ListDataSource {
  public:
    engine::Wired<engine::RecyclingList> myScroller{this, "myScroller"};
    engine::Wired<engine::Node> loadingSpinner{this, "loadingSpinner"};
    engine::Wired<engine::InputField> searchInputField{this, "searchInputField"};
    engine::Wired<engine::Text> searchButtonIcon{this, "searchButtonIcon"};
    engine::Wired<engine::Node> noResultsMessage{this, "noResultsMessage"};

    // Builds unless a build was started since the last rebuild request.
    void Init();
    // Forgets the rows; builds again at once while the list is shown.
    void ReactToStateChange();
    // The search box's Enter: a build over its text.
    void Search();
    // The one search button: searches while no search is in force ("🔍"), else clears the box
    // and shows every item again ("❌").
    void SearchButtonClick();
    bool IsBuilding() const { return hasStarted && !hasLoaded; }
    bool HasLoaded() const { return hasLoaded; }

    // A list builds when it shows, unless it has rows of the state now.
    void Start() override;
    void OnEnable() override;
    void Update() override;

  protected:
    // Starts a new build over the search text, replacing the one before.
    virtual void StartBuild(std::string_view searchText) = 0;
    // One frame's slice; true once every candidate is tested.
    virtual bool StepBuild() = 0;
    virtual bool ShowsNoResults() const = 0;
    virtual std::string_view SearchButtonIcon() const = 0;
    // After a build, for a list's own messages.
    virtual void Finished() {}

  private:
    void Finish();

    SearchButtonLockout lockout;
    bool isStarted = false;
    bool hasStarted = false;
    bool hasLoaded = false;
    double lastHeight = 0;
};

}  // namespace zorvane
