/*
 * Awake, SetCollapseState and Toggle each store the new state and start a pass that applies it to
 * the icon and then to the objects. The pass reads isCollapsed afresh for each object, so a flip
 * partway through applies to the objects it has yet to reach.
 */
#include "src/shell/CollapseButton.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace zorvane {

void CollapseButton::Awake() {
    icon = node().GetComponentInChildren<engine::Text>(true);
    isCollapsed = initState;
    Setup();
}

void CollapseButton::SetCollapseState(bool isCollapse) {
    isCollapsed = isCollapse;
    Setup();
}

void CollapseButton::Toggle() {
    isCollapsed = !isCollapsed;
    Setup();
}

engine::Routine CollapseButton::SetupRoutine() {
    if (icon) {
        icon->text = isCollapsed ? collapsedIcon : expandedIcon;
        icon->settings.size = isCollapsed ? collapsedSize : expandedSize;
    }
    // A copy: the list may change while the pass runs.
    const std::vector<engine::Ref<engine::Node>> objects = collapsableObjects;
    for (const engine::Ref<engine::Node>& object : objects) {
        if (object) {
            object->SetActive(!isCollapsed);
            engine::LayoutGroup::ForceRebuildLayoutImmediate(object->Root());
        }
        // The wait comes after null entries too, so five entries take five frames whatever they
        // hold.
        co_await engine::EndOfFrame();
    }
}

}  // namespace zorvane
