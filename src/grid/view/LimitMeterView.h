#pragma once

#include "engine/core/Vector3.h"

namespace zorvane {

// The column of meter cells beside the grid: its height and where each cell is.
class LimitMeterView {
  public:
    static constexpr int cellCount = 15;

    static inline int limitMeterHeight = 0;
    static void ResetClassState();

    static void SetRawHeight(int height) { limitMeterHeight = height; }
    // The cell of a 1-based index, clamped to the meter.
    static engine::Vector3 GetPositionByIndex(int index);
    // The next cell to fill.
    static engine::Vector3 GetPositionOfNext();
};

}  // namespace zorvane
