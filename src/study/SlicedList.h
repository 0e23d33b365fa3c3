#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/ListDataSource.h"
#include "engine/ui/RecyclingList.h"

#include <vector>

namespace zorvane {

// A list screen that feeds its recycling list from a build spread over frames, showing the rows
// found so far at each pause. A newer build replaces a running one whole, so no row of an older
// one shows. A list that is not shown only forgets its rows; it builds when it shows. When a
// build ends the list stands where it stood when the build was asked for, so a rebuild after a
// change in a row does not move it.
class SlicedList : public engine::Behaviour, public engine::Wiring, public engine::ListDataSource {
  public:
    engine::Wired<engine::RecyclingList> myScroller{this, "myScroller"};
    engine::Wired<engine::Node> loadingSpinner{this, "loadingSpinner"};

    // Builds unless a build was started since the last rebuild request.
    void Init();
    // Forgets the rows; builds again at once while the list is shown.
    void ReactToStateChange();
    bool IsBuilding() const { return hasStarted && !hasLoaded; }
    bool HasLoaded() const { return hasLoaded; }
    virtual int NumberOfRows() const = 0;

    int GetNumberOfCells(engine::RecyclingList&) override { return NumberOfRows(); }
    float GetCellViewSize(engine::RecyclingList&, int) override { return rowHeight; }

    void Start() override;
    void OnEnable() override;
    void Update() override;

  protected:
    explicit SlicedList(float rowHeight) : rowHeight(rowHeight) {}
    // The list's first frame has come, so its references are set.
    bool IsStarted() const { return isStarted; }
    // Set: the list builds every time it shows (what it lists changes without telling it).
    bool rebuildsWhenShown = false;
    // A rebuild request on every raise of the event, for the list's life.
    void RebuildOn(engine::Event<>& event);
    // Starts a new build, replacing the one before.
    virtual void StartBuild() = 0;
    // One frame's slice; true once the build is done.
    virtual bool StepBuild() = 0;
    // After a build, for a list's own messages.
    virtual void Finished() {}

  private:
    void Finish();

    float rowHeight;  // every row's
    std::vector<engine::Subscription> rebuildEvents;
    bool isStarted = false;
    bool hasStarted = false;
    bool hasLoaded = false;
    double lastHeight = 0;
};

}  // namespace zorvane
