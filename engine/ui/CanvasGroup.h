#pragma once

#include "engine/core/Component.h"
#include "engine/ui/AlphaSource.h"

namespace engine {

class Node;

// Settings for a whole subtree: its alpha multiplies everything drawn below, `interactable`
// false makes every widget below inert (it still catches the pointer), `blocksRaycasts` false
// lets the pointer through to what lies under. Groups nest until one ignores its parents.
class CanvasGroup : public Component, public AlphaSource {
  public:
    static constexpr uint32_t COMPONENT_KIND = ComponentKind::CANVAS_GROUP;
    CanvasGroup() : Component(COMPONENT_KIND) {}
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const override { return alpha; }

    // Whether the groups on `node` and above let widgets there react.
    static bool AllowsInteraction(const Node& node);
    // Whether the groups on `node` and above let its graphics catch the pointer.
    static bool AllowsRaycasts(const Node& node);

  private:
    template <class Flag>
    static bool AllGroups(const Node& node, Flag flag);
};

}  // namespace engine
