/*
 * Asks the tab group every frame whether this node is the selected tab button and sets the shadow
 * and image colour to match, skipping whichever is absent.
 */
#include "src/shell/TabButtonController.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/TabGroup.h"

namespace zorvane {

void TabButtonController::Update() {
    const bool current = engine::TabGroup::IsTabButtonSelected(node());
    if (shadow) {
        shadow->SetActive(!current);
    }
    if (engine::Image* image = node().GetComponent<engine::Image>()) {
        image->color = current ? activeColor : inactiveColor;
    }
}

}  // namespace zorvane
