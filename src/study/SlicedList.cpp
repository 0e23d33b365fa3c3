/*
 * Runs a build in per-frame slices with two flags: Init sets hasStarted, Finish sets hasLoaded,
 * and Update steps only between the two. ReactToStateChange clears both, so the next Init builds
 * anew.
 */
#include "src/study/SlicedList.h"

#include <algorithm>

namespace zorvane {

void SlicedList::Init() {
    if (hasStarted || hasLoaded) {
        return;
    }
    hasStarted = true;
    lastHeight = myScroller->ScrollPosition();
    loadingSpinner->SetActive(true);
    StartBuild();
    myScroller->SetDataSource(this);
}

void SlicedList::ReactToStateChange() {
    hasStarted = false;
    hasLoaded = false;
    if (node().ActiveInHierarchy()) {
        Init();
    }
}

void SlicedList::RebuildOn(engine::Event<>& event) {
    rebuildEvents.emplace_back(event, [this] { ReactToStateChange(); });
}

void SlicedList::Start() {
    isStarted = true;
    Init();
}

void SlicedList::OnEnable() {
    if (!isStarted) {
        // Before the first Start this does nothing, as Start makes the first Init call itself.
        return;
    }
    if (rebuildsWhenShown) {
        ReactToStateChange();
    } else {
        Init();
    }
}

void SlicedList::Update() {
    if (!IsBuilding()) {
        return;
    }
    if (StepBuild()) {
        Finish();
    } else {
        myScroller->SetDataSource(this);
    }
}

void SlicedList::Finish() {
    Finished();
    myScroller->SetDataSource(this);
    myScroller->ReloadData();
    // A shorter list can end above the saved place: 900 saved with a ScrollSize of 600 gives 600.
    myScroller->SetScrollPosition(std::min(lastHeight, myScroller->ScrollSize()));
    loadingSpinner->SetActive(false);
    hasLoaded = true;
}

}  // namespace zorvane
