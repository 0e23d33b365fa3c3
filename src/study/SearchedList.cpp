/*
 * Ties a search box and its button to the sliced build: both ways to search pass one lockout, then
 * restart the build, which reads the box's text.
 */
#include "src/study/SearchedList.h"

#include "engine/core/Time.h"
#include "src/study/model/GlossarySearch.h"

#include <string>

namespace zorvane {

using namespace engine;

void SearchedList::Search() {
    if (lockout.TryPress()) {
        ReactToStateChange();
    }
}

void SearchedList::SearchButtonClick() {
    if (!lockout.TryPress()) {
        return;
    }
    // Clear silently, as the rebuild below is what applies the empty text.
    if (searchButtonIcon->text == GlossarySearch::cancelIcon) {
        searchInputField->SetTextWithoutNotify("");
    }
    ReactToStateChange();
}

void SearchedList::Update() {
    lockout.Update(Time::unscaledDeltaTime);
    SlicedList::Update();
}

void SearchedList::StartBuild() {
    noResultsMessage->SetActive(false);
    StartSearch(searchInputField->text());
    // Read after StartSearch, as the icon belongs to the new search.
    searchButtonIcon->text = std::string(SearchButtonIcon());
}

void SearchedList::Finished() {
    noResultsMessage->SetActive(ShowsNoResults());
}

}  // namespace zorvane
