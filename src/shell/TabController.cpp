/*
 * Recolours tab labels along two paths: by index when enabled, and by the label's parent node when
 * the tab group reports a change, which may also play the click.
 */
#include "src/shell/TabController.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "src/shell/AudioManager.h"

namespace zorvane {

void TabController::Awake() {
    if (tabs) {
        tabs->onTabChanged.Add([this](int n) { OnSelect(tabs->TabButtons().at(n)->node()); });
    }
}

// Asks the group for its present selection, so the labels are right on showing even if no change
// was reported; without a group every label is unselected.
void TabController::OnEnable() {
    for (size_t i = 0; i < tabLabels.size(); ++i) {
        if (tabLabels[i]) {
            const bool current = tabs && tabs->IsSelected(static_cast<int>(i));
            tabLabels[i]->color = current ? selectedColor : unselectedColor;
        }
    }
}

void TabController::OnSelect(const engine::Node& selectingObject) {
    // The group's first switch, as it starts, is not the player's: no click.
    if (selected && selected != &selectingObject && audio) {
        audio->PlayUIClick();
    }
    selected = &selectingObject;
    for (const engine::Ref<engine::Text>& label : tabLabels) {
        if (label) {
            label->color =
                label->node().parent() == &selectingObject ? selectedColor : unselectedColor;
        }
    }
}

}  // namespace zorvane
