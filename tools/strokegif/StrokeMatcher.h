#pragma once

#include "tools/strokegif/StrokeOrderData.h"
#include "tools/strokegif/StrokeOutlines.h"

#include <optional>
#include <vector>

namespace zorvane::strokegif {

// Puts outline strokes into the Japanese order: each Japanese stroke is paired with the outline
// whose median starts and ends nearest its own start and end, over all strokes at once (the
// pairing of least total distance). The forms disagree, and there is no order, when the counts
// differ or a pair's start or end lies more than maxEndDistance apart.
class StrokeMatcher {
  public:
    // In the 256-unit box. The two sources' glyphs differ in proportions by up to about 40
    // units for the same form (measured over the 1,793 kanji with equal counts); a stroke
    // written the other way round or of another form lies further off.
    static constexpr float maxEndDistance = 50;

    // order[i] is the outline stroke drawn as Japanese stroke i.
    static std::optional<std::vector<int>> Match(const std::vector<StrokeOrderData::Stroke>& order,
                                                 const StrokeOutlines& outlines);

    // The assignment of rows to columns of least total cost of a square matrix (Hungarian
    // method): result[row] is the column.
    static std::vector<int> LeastCostAssignment(const std::vector<std::vector<float>>& cost);
};

}  // namespace zorvane::strokegif
