/*
 * Fills a recycling list with compact cards for the words or kanji related to one panel's kanji.
 * Activation compares that kanji's index with the one last built for; if they differ, the rows are
 * gathered anew and the list is reloaded. The list then asks back here for the row count, the
 * heights and the views.
 */
#include "src/study/CompactInfoBlockScrollerController.h"

#include "engine/core/Node.h"
#include "src/language/JapaneseWord.h"
#include "src/study/CompactInfoblockCellView.h"
#include "src/study/InfoBlockController.h"

namespace zorvane {

void CompactInfoBlockScrollerController::Awake() {
    if (!infoBlockController) {
        infoBlockController = node().GetComponentInParent<InfoBlockController>(true);
    }
}

void CompactInfoBlockScrollerController::OnEnable() {
    const InfoBlockController* block = infoBlockController.Get();
    // A word, or a block with no kanji yet, leaves the earlier rows and index untouched.
    if (block && block->japaneseLexigram.isKanji && block->japaneseLexigram.kanji &&
        block->japaneseLexigram.kanji->Index() != lastIndex) {
        Build();
    }
}

void CompactInfoBlockScrollerController::Build() {
    const Kanji& kanji = *infoBlockController->japaneseLexigram.kanji;
    // A type other than 0 or 1 adds nothing after this, so the list reloads empty.
    data.clear();
    lastIndex = kanji.Index();
    if (scrollerType == 0) {
        for (std::shared_ptr<JapaneseWord>& word : kanji.GetWordsContainingThisKanji(1)) {
            data.push_back({JapaneseLexigram(std::move(word)), false});
        }
    } else if (scrollerType == 1) {
        for (const Kanji& container : kanji.GetKanjiContainingThisKanji()) {
            data.push_back({JapaneseLexigram(container), false});
        }
    }
    ForceReload();
}

void CompactInfoBlockScrollerController::ForceReload() {
    myScroller->SetDataSource(this);
    myScroller->ReloadData(0);
}

int CompactInfoBlockScrollerController::GetNumberOfCells(engine::RecyclingList&) {
    return int(data.size());
}

float CompactInfoBlockScrollerController::GetCellViewSize(engine::RecyclingList&, int) {
    return CompactInfoblockCellView::HEIGHT;
}

engine::RecyclingListRow& CompactInfoBlockScrollerController::GetCellView(
    engine::RecyclingList& scroller, int dataIndex, int) {
    CompactInfoblockCellView& view = scroller.GetCellView(CompactInfoblockCellTemplate, "card");
    // The view may have shown another item before, so its content is set on each request.
    view.SetData(data[size_t(dataIndex)], infoBlockController.Get());
    return view;
}

}  // namespace zorvane
