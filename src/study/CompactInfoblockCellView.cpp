/*
 * Builds a list row around one scaled compact card and passes the row's item, new mark and detail
 * block on to that card.
 */
#include "src/study/CompactInfoblockCellView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"

namespace zorvane {

void CompactInfoblockCellView::SetData(const LexigramScrollerData& data,
                                       InfoBlockController* infoBlockController) {
    compactInfoBlockController->Setup(data.lexigram);
    compactInfoBlockController->SetNewSash(data.isMarkedAsNew);
    // Without a block the card's button stays as it was.
    if (infoBlockController) {
        compactInfoBlockController->SetupButton(*infoBlockController);
    }
}

// The card at 0.85 of its size fills the row with a little gap.
const engine::Template<CompactInfoblockCellView> CompactInfoblockCellTemplate =
    [](engine::Node& parent) -> CompactInfoblockCellView& {
    engine::UiBuilder ui;
    auto row = ui.Box(parent, "CompactInfoblockCell").Size({640, CompactInfoblockCellView::HEIGHT});
    CompactInfoblockCellView& view = row.Add<CompactInfoblockCellView>();
    CompactInfoBlockController& card = engine::Instantiate(CompactInfoBlockTemplate, row.node());
    // The 700 × 400 card becomes 595 × 340, which leaves 15 units of the row's 355 height free.
    card.node().localScale = {0.85f, 0.85f, 0.85f};
    view.compactInfoBlockController = card;
    return view;
};

namespace {
// Stands below the template because the globals of one source file are initialised from top to
// bottom.
const bool templateRegistered =
    engine::TemplateRegistry::Register("compact info block cell", CompactInfoblockCellTemplate);
}

}  // namespace zorvane
