/*
 * Answers a yes-or-no question about a node by walking up through its ancestors and letting each
 * CanvasGroup on the way refuse.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"

namespace engine {

template <class Flag>
bool CanvasGroup::AllGroups(const Node& node, Flag flag) {
    for (const Node* at = &node; at; at = at->parent()) {
        for (size_t i = 0; i < at->componentCount(); ++i) {
            const auto* group = dynamic_cast<const CanvasGroup*>(&at->GetComponentAt(i));
            if (!group) {
                continue;
            }
            // Tested before ignoreParentGroups, so a group that ignores its parents can still
            // refuse for itself.
            if (!flag(*group)) {
                return false;
            }
            if (group->ignoreParentGroups) {
                return true;
            }
        }
    }
    // Reached when no group refused, or there was none.
    return true;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace engine
