#pragma once

#include "engine/ui/Rect.h"

namespace engine {

// A component that gives its node's interface rectangle (the rect transform, with anchors, does).
// The rectangle is in the node's own units with y up, relative to the node's position.
class RectSource {
  public:
    virtual ~RectSource() = default;
    virtual Rect LocalRect() const = 0;
};

}  // namespace engine
