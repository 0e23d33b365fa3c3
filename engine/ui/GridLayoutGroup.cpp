/*
 * Places equal-sized children in a grid, one axis per Arrange call. Each call works out columns
 * and rows again through GridSize, so the two passes agree as long as the child count, settings
 * and inner size do. It then aligns the whole block and derives each child's cell from its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int CeilDiv(int a, int b) {
    // Rounds up for positive values: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    return (a + b - 1) / b;
}

float Along(Vector2 v, LayoutGroup::Axis axis) {
    return axis == LayoutGroup::Horizontal ? v.x : v.y;
}

}  // namespace

int GridLayoutGroup::Fit(Axis axis) const {
    // n cells have only n - 1 gaps, so one spacing is added: inner 320, cell 100, spacing 10 gives
    // 330 / 110 = 3. The 0.001 below keeps float rounding from losing a cell that just fits.
    const float room = InnerSize(axis) + Along(spacing, axis);
    const float step = Along(cellSize, axis) + Along(spacing, axis);
    return step > 0 ? std::max(1, static_cast<int>(std::floor(room / step + 0.001f))) : 1;
}

std::pair<int, int> GridLayoutGroup::GridSize(int count) const {
    // An empty group counts as one child, so the divisions below never see zero.
    count = std::max(count, 1);
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        return {fixed, CeilDiv(count, fixed)};
    }
    if (constraint == Constraint::FixedRowCount) {
        return {CeilDiv(count, fixed), fixed};
    }
    if (startAxis == Horizontal) {
        const int columns = std::min(Fit(Horizontal), count);
        return {columns, CeilDiv(count, columns)};
    }
    const int rows = std::min(Fit(Vertical), count);
    return {CeilDiv(count, rows), rows};
}

void GridLayoutGroup::Arrange(Axis axis) {
    auto children = LayoutChildren();
    const auto [columns, rows] = GridSize(static_cast<int>(children.size()));
    const int cells = axis == Horizontal ? columns : rows;
    const float block = cells * Along(cellSize, axis) + (cells - 1) * Along(spacing, axis);
    const float start = PaddingStart(axis) + (InnerSize(axis) - block) * AlignmentFraction(axis);
    const bool flipped =
        axis == Horizontal ? startCorner == Corner::UpperRight || startCorner == Corner::LowerRight
                           : startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (size_t i = 0; i < children.size(); ++i) {
        const int n = static_cast<int>(i);
        const int column = startAxis == Horizontal ? n % columns : n / rows;
        const int row = startAxis == Horizontal ? n / columns : n % rows;
        int cell = axis == Horizontal ? column : row;
        if (flipped) {
            // Counts from the far edge: of 3 cells, 0 becomes 2.
            cell = cells - 1 - cell;
        }
        Place(*children[i], axis, start + cell * (Along(cellSize, axis) + Along(spacing, axis)),
              Along(cellSize, axis));
    }
}

}  // namespace engine
