#pragma once

#include "engine/core/Vector2.h"

#include <string>
#include <string_view>

namespace engine {

class Node;

// Where a scripted pointer goes: a screen point (pixels, y down), a node by its path from a root
// ("Canvas/Tabs/Page/Button"), or a node itself; a node means the centre of its rect on screen.
class PointerTarget {
  public:
    PointerTarget(Vector2 point) : point(point) {}
    PointerTarget(float x, float y) : point{x, y} {}
    PointerTarget(const char* path) : path(path) {}
    PointerTarget(std::string_view path) : path(path) {}
    PointerTarget(const Node& node) : node(&node) {}

    Vector2 point;
    std::string path;
    const Node* node = nullptr;
};

}  // namespace engine
