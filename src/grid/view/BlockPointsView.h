#pragma once

#include "src/grid/model/GridPosition.h"

#include <vector>

namespace zorvane {

// Rising points labels over the grid.
class BlockPointsView {
  public:
    struct Label {
        int points;
        GridPosition gridPosition;
    };
    static inline std::vector<Label> messageQueue;
    static void ResetClassState();

    static void AnimatePoints(int points, GridPosition gridPosition);
};

}  // namespace zorvane
