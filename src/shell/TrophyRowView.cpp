/*
 * Builds a row with ROW_SIZE trophy children once and refills them for each slice of trophies it
 * is given, so a row taken up again by the list needs no new nodes.
 */
#include "src/shell/TrophyRowView.h"

#include "engine/core/Node.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"

namespace zorvane {

void TrophyRowView::SetupTrophies(std::span<const TrophyCounts::Trophy> row) {
    for (size_t i = 0; i < trophies.size(); ++i) {
        TrophyObjectView& trophy = *trophies[i];
        // The flag is set both ways because an earlier, shorter slice may have hidden this child:
        // with 2 trophies, children 0 and 1 show and child 2 hides.
        trophy.node().SetActive(i < row.size());
        if (i < row.size()) {
            trophy.SetupTrophy(row[i].kanji, row[i].counter, row[i].index);
        }
    }
}

const engine::Template<TrophyRowView> TrophyRowTemplate =
    [](engine::Node& parent) -> TrophyRowView& {
    engine::UiBuilder ui;
    auto row = ui.Row(parent, "TrophyRow", 20).Size({790, TrophyRowView::ROW_HEIGHT});
    TrophyRowView& view = row.Add<TrophyRowView>();
    for (int i = 0; i < TrophyRowView::ROW_SIZE; ++i) {
        view.trophies.emplace_back(&engine::Instantiate(TrophyObjectTemplate, row.node()));
    }
    return view;
};

namespace {
const bool templateRegistered = engine::TemplateRegistry::Register("trophy row", TrophyRowTemplate);
}

}  // namespace zorvane
