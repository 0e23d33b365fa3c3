#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Cuts everything drawn below its node to the node's rectangle (the screen box around it, so
// a rotated mask clips to its bounds). Masks nest to the common part.
class Mask : public Behaviour {
  public:
    static constexpr uint32_t COMPONENT_KIND = ComponentKind::MASK;
    Mask() : Behaviour(COMPONENT_KIND) {}
    // Whether the node's own image shows (it is drawn before the mask applies, as a backdrop).
    bool showMaskGraphic = true;
};

}  // namespace engine
