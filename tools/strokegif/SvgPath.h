#pragma once

#include "tools/strokegif/Point.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zorvane::strokegif {

// The outline of an SVG path made of absolute moves, lines, quadratic and cubic curves and
// closes (M, L, Q, C, Z), as polygons: curves are cut into short straight pieces.
class SvgPath {
  public:
    using Contour = std::vector<Point>;

    // None when the text holds another command or too few numbers.
    static std::optional<std::vector<Contour>> Flatten(std::string_view path);
};

}  // namespace zorvane::strokegif
