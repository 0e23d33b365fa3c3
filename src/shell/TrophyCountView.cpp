/*
 * Writes the total of unlocked special attacks into every text that is set, each time the view is
 * enabled.
 */
#include "src/shell/TrophyCountView.h"

#include "src/grid/model/SpecialAttackModel.h"

#include <string>

namespace zorvane {

void TrophyCountView::OnEnable() {
    const std::string seen = std::to_string(SpecialAttackModel::GetTotalUnlocked());
    for (const engine::Ref<engine::Text>& text : indexTMP) {
        if (text) {
            text->text = seen;
        }
    }
}

}  // namespace zorvane
