#pragma once

#include "engine/core/Color.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Node;
class Scene;
struct DrawContext;

// Turns a scene into one frame's draw list: the world through the main camera, then the
// overlay canvases by sorting order, with masks and canvas-group alpha applied down the tree.
class SceneDrawer {
  public:
    // Fills `list` (sorted) and returns the background: the main camera's colour, else black.
    static Color Collect(const Scene& scene, Vector2 screen, DrawList& list);

  private:
    static void Visit(Node& node, DrawContext context);
};

}  // namespace engine
