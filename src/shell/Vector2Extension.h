#pragma once

#include "engine/core/Vector2.h"

#include <cmath>

namespace zorvane {

class Vector2Extension {
  public:
    // Both coordinates to the nearest whole number, halves to the even neighbour.
    static engine::Vector2 roundVec2(engine::Vector2 v) {
        return {std::nearbyint(v.x), std::nearbyint(v.y)};
    }
};

}  // namespace zorvane
