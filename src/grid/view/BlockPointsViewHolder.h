#pragma once

#include "src/grid/model/GridPosition.h"

#include <cstdint>

namespace zorvane {

// One points label waiting to be shown: how many points, at which cell.
struct BlockPointsViewHolder {
    int32_t points = 0;
    GridPosition gridPos{0, 0};
};

}  // namespace zorvane
