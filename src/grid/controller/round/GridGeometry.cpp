/*
 * Turns a grid cell into a world position, clamping it first: cell (2, 7) becomes (4.5, 14).
 */
#include "src/grid/controller/round/GridGeometry.h"

#include <algorithm>

namespace zorvane {

engine::Vector3 GridGeometry::ToWorld(GridPosition cell) {
    return {pitch * static_cast<float>(std::clamp(cell.x, 0, columns)) + 0.5f,
            pitch * static_cast<float>(std::clamp(cell.y, 0, rows)), 0};
}

}  // namespace zorvane
