#pragma once

#include "engine/core/Vector3.h"
#include "src/dormant/tumblor/TumblorShape.h"

namespace engine {
class Node;
}

namespace zorvane {

// Makes the falling shapes of the older engine under the block holder: one of the seven
// four-block shapes, coloured, with a kanji block from the shared queue, at the top of the grid
// as the current shape, with the shape input switched on.
class ShapeSpawner {
  public:
    static constexpr engine::Vector3 START{4, 18, 0};

    // A random shape at the start; nothing without a host or a block holder.
    static TumblorShape* Spawn();
    static TumblorShape& Build(engine::Node& holder, TumblorShape::ShapeType type,
                               engine::Vector3 position);
};

}  // namespace zorvane
