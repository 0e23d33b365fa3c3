#pragma once

#include "tools/strokegif/CoverageMask.h"

#include <vector>

namespace zorvane::strokegif {

// One stroke outline shown as far as the brush has come along its median: each pixel of the
// outline is reached when the brush passes the point of the median nearest to it.
class StrokeReveal {
  public:
    // Outline and median in picture pixels.
    StrokeReveal(int size, const std::vector<SvgPath::Contour>& outline,
                 const std::vector<Point>& median);

    // The part of the outline reached at `progress` (0: none, 1: all of it).
    CoverageMask Reached(float progress) const;

  private:
    CoverageMask outline;
    std::vector<float> reachedAt;  // per pixel of the outline's box: distance along the median
    float length = 0;
};

}  // namespace zorvane::strokegif
