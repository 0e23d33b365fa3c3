/*
 * Fills a glossary list from one source: each search starts a new build over a GlossaryList that
 * is made once and kept, and the build's rows feed the cells. A change of the favorites or of the
 * dictionary asks for a rebuild.
 */
#include "src/study/GlossaryScrollerController.h"

#include "src/grid/model/Favorites.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/study/GlossaryRow.h"

namespace zorvane {

using namespace engine;

void GlossaryScrollerController::Start() {
    SlicedList::Start();
    RebuildOn(Favorites::OnFavoritesChanged);
    RebuildOn(JapaneseDictionarySelector::OnDictionarySwitched);
}

RecyclingListRow& GlossaryScrollerController::GetCellView(RecyclingList& scroller, int dataIndex,
                                                          int) {
    return GlossaryRow::In(scroller, build->RowData(dataIndex));
}

// The empty-list message is hidden until Finished can tell whether the source has anything.
void GlossaryScrollerController::StartSearch(std::string_view searchText) {
    if (!list) {
        list = std::make_unique<GlossaryList>(source);
    }
    build.reset();  // the rows of the one before go with it
    build = std::make_unique<GlossaryBuild>(*list, searchText);
    emptyListMessage->SetActive(false);
}

void GlossaryScrollerController::Finished() {
    SearchedList::Finished();
    // Asks about the source, not the search: a search without hits in a filled source leaves this
    // message hidden.
    emptyListMessage->SetActive(list->IsSourceEmpty());
}

}  // namespace zorvane
