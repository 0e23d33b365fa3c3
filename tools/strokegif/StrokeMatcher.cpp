/*
 * Decides which outline stroke corresponds to which stroke of the ordered data, by comparing end
 * points. Match fills a square matrix with the summed start and end distances, has the assignment
 * solver pick the cheapest overall pairing, then checks the chosen pairs against the distance
 * limit. The solver knows nothing of strokes and works on costs alone.
 */
#include "tools/strokegif/StrokeMatcher.h"

#include <algorithm>
#include <limits>

namespace zorvane::strokegif {
namespace {

struct EndDistances {
    float start;
    float end;
};

// Reads the first and last median point, so the median must not be empty; StrokeOutlines::Parse
// accepts none with fewer than two points.
EndDistances Between(const StrokeOrderData::Stroke& stroke, const StrokeOutlines::Stroke& outline) {
    return {stroke.start.DistanceTo(outline.median.front()),
            stroke.end.DistanceTo(outline.median.back())};
}

}  // namespace

std::optional<std::vector<int>> StrokeMatcher::Match(
    const std::vector<StrokeOrderData::Stroke>& order, const StrokeOutlines& outlines) {
    const auto& strokes = outlines.Strokes();
    if (order.empty() || order.size() != strokes.size()) {
        return std::nullopt;
    }
    std::vector<std::vector<float>> cost(order.size(), std::vector<float>(strokes.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        for (size_t j = 0; j < strokes.size(); ++j) {
            const EndDistances distances = Between(order[i], strokes[j]);
            cost[i][j] = distances.start + distances.end;
        }
    }
    std::vector<int> assignment = LeastCostAssignment(cost);
    for (size_t i = 0; i < order.size(); ++i) {
        const EndDistances distances = Between(order[i], strokes[size_t(assignment[i])]);
        // The sum chose the pairing, but the limit holds for the ends separately: distances of 45
        // and 45 pass, while 5 and 60 fail although their sum is smaller.
        if (std::max(distances.start, distances.end) > maxEndDistance) {
            return std::nullopt;
        }
    }
    return assignment;
}

// The shortest-augmenting-path form with row and column potentials, O(n³).
std::vector<int> StrokeMatcher::LeastCostAssignment(const std::vector<std::vector<float>>& cost) {
    const size_t n = cost.size();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Rows and columns count from 1 here, so that 0 in `rowOfColumn` can mean a column not yet
    // taken.
    std::vector<double> rowPotential(n + 1, 0), columnPotential(n + 1, 0);
    std::vector<size_t> rowOfColumn(n + 1, 0), previous(n + 1, 0);  // column 0: the free row
    for (size_t row = 1; row <= n; ++row) {
        rowOfColumn[0] = row;
        size_t column = 0;
        std::vector<double> slack(n + 1, infinity);
        std::vector<bool> used(n + 1, false);
        do {
            used[column] = true;
            const size_t current = rowOfColumn[column];
            double delta = infinity;
            size_t next = 0;
            for (size_t j = 1; j <= n; ++j) {
                if (used[j]) {
                    continue;
                }
                // Cost left after the potentials are taken off. `slack` keeps the smallest one
                // seen for each open column and `previous` the column it was reached from.
                const double reduced =
                    cost[current - 1][j - 1] - rowPotential[current] - columnPotential[j];
                if (reduced < slack[j]) {
                    slack[j] = reduced;
                    previous[j] = column;
                }
                if (slack[j] < delta) {
                    delta = slack[j];
                    next = j;
                }
            }
            // Shifting both potentials by `delta` keeps the reduced costs of open columns from
            // going below zero and brings the nearest one to zero, so it can join the search.
            for (size_t j = 0; j <= n; ++j) {
                if (used[j]) {
                    rowPotential[rowOfColumn[j]] += delta;
                    columnPotential[j] -= delta;
                } else {
                    slack[j] -= delta;
                }
            }
            column = next;
        } while (rowOfColumn[column] != 0);
        // Walks back from the free column, moving rows along the path. With costs {1, 2} and {1,
        // 5}, row 1 first takes column 1; row 2 then pushes it to column 2, for a total of 3
        // instead of 6.
        do {
            const size_t before = previous[column];
            rowOfColumn[column] = rowOfColumn[before];
            column = before;
        } while (column != 0);
    }
    std::vector<int> assignment(n);
    for (size_t j = 1; j <= n; ++j) {
        assignment[rowOfColumn[j] - 1] = int(j - 1);
    }
    return assignment;
}

}  // namespace zorvane::strokegif
