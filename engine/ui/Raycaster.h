#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace engine {

class Graphic;
class Node;
class Scene;

struct RaycastResult {
    Graphic* graphic = nullptr;
    DrawOrder order;  // the canvas's drawing order
    int serial = 0;   // drawing order within it
};

// Finds the graphics under a screen point: raycast targets that are active and enabled, in a
// canvas, not under a canvas group that lets rays through, and inside every mask above them.
// Hits are checked against the current transforms, so a node moved this frame is hit where it is.
class Raycaster {
  public:
    // Topmost (drawn last) first.
    static std::vector<RaycastResult> RaycastAll(const Scene& scene, Vector2 screenPoint);
    static Graphic* Raycast(const Scene& scene, Vector2 screenPoint);
    // Whether the point lies in the node's rect (its rect transform, else its graphic's rect).
    static bool Contains(const Node& node, Vector2 screenPoint);

  private:
    struct Walk;
    // Whether the point falls in a rect of the node's space (y up).
    static bool InRect(const Node& node, Rect local, Vector2 screenPoint);
};

}  // namespace engine
