#pragma once

#include "engine/core/Vector3.h"
#include "src/grid/model/GridPosition.h"

namespace zorvane {

// The grid in the world: its size, the pitch of a cell and where a block of a cell stands in
// the grid's space. The round, the blocks, the labels and the grid's cells all place by it.
class GridGeometry {
  public:
    static constexpr int columns = 5;
    static constexpr int rows = 8;
    // World units across the grid, whatever its columns.
    static constexpr float width = 10;
    // World units per cell; a block at rest has this uniform scale.
    static constexpr float pitch = width / columns;
    // The cell a new block spawns in.
    static constexpr GridPosition spawnPosition{2, 7};

    // A block half a unit right of its cell; a cell outside maps like the nearest edge one
    // (column -1 like column 0).
    static engine::Vector3 ToWorld(GridPosition cell);
};

}  // namespace zorvane
