#pragma once

#include "src/grid/model/GridPosition.h"

namespace zorvane {

class BlockPointsView {
  public:
    // A rising label of the points at the cell.
    static void AnimatePoints(int points, GridPosition gridPosition);
};

}  // namespace zorvane
