#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/DrawList.h"

namespace engine {

// Draws frames. The SDL renderer rasterises them in a window; the headless one records them.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // The drawing surface in pixels (on high-DPI screens, more than the window's size).
    virtual Vector2 OutputSize() const = 0;
    // Clears to `background` and draws the list in its order.
    virtual void Draw(const DrawList& list, Color background) = 0;
};

}  // namespace engine
