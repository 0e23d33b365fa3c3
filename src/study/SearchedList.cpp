#include "src/study/SearchedList.h"

#include "engine/core/Time.h"
#include "src/study/model/GlossarySearch.h"

#include <algorithm>

namespace zorvane {

using namespace engine;

void SearchedList::Init() {
    if (hasStarted || hasLoaded) {
        return;
    }
    hasStarted = true;
    lastHeight = myScroller->ScrollPosition();
    loadingSpinner->SetActive(true);
    noResultsMessage->SetActive(false);
    StartBuild(searchInputField->text());
    searchButtonIcon->text = std::string(SearchButtonIcon());
    myScroller->SetDataSource(this);
}

void SearchedList::ReactToStateChange() {
    hasStarted = false;
    hasLoaded = false;
    if (node().ActiveInHierarchy()) {
        Init();
    }
}

void SearchedList::Search() {
    if (lockout.TryPress()) {
        ReactToStateChange();
    }
}

void SearchedList::SearchButtonClick() {
    if (!lockout.TryPress()) {
        return;
    }
    if (searchButtonIcon->text == GlossarySearch::cancelIcon) {
        searchInputField->SetTextWithoutNotify("");
    }
    ReactToStateChange();
}

void SearchedList::Start() {
    isStarted = true;
    Init();
}

void SearchedList::OnEnable() {
    if (isStarted) {
        Init();
    }
}

void SearchedList::Update() {
    lockout.Update(Time::unscaledDeltaTime);
    if (!IsBuilding()) {
        return;
    }
    if (StepBuild()) {
        Finish();
    } else {
        myScroller->SetDataSource(this);
    }
}

void SearchedList::Finish() {
    noResultsMessage->SetActive(ShowsNoResults());
    Finished();
    myScroller->SetDataSource(this);
    myScroller->ReloadData();
    myScroller->SetScrollPosition(std::min(lastHeight, myScroller->ScrollSize()));
    loadingSpinner->SetActive(false);
    hasLoaded = true;
}

}  // namespace zorvane
