#pragma once

#include "src/grid/model/GridPosition.h"

#include <deque>

namespace zorvane {

struct BlockPointsViewHolder {
    int points = 0;
    GridPosition gridPos;
};

// The rising points labels at scoring cells, shown one after another.
class BlockPointsView {
  public:
    static inline std::deque<BlockPointsViewHolder> messageQueue;

    static void AnimatePoints(int points, GridPosition gridPosition);
    static void ResetClassState() { messageQueue.clear(); }
};

}  // namespace zorvane
