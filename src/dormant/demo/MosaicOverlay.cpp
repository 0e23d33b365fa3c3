/*
 * Draws the overlay's rectangle as a grid of grey squares, row by row.
 */
#include "src/dormant/demo/MosaicOverlay.h"

#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

void MosaicOverlay::Emit(engine::DrawContext& context, const engine::Affine2D& toScreen,
                         engine::DrawOrder order) {
    const engine::Rect rect = DrawingRect();
    const float side = cellSize * rect.height;
    // Also keeps a zero side out of the divisions below and tiny cells from making a huge grid: at
    // height 1000, a cellSize of 0.0001 gives a side of 0.1.
    if (side * std::abs(toScreen.a) < 2) {
        return;
    }
    // Rounding up covers the remainder: width 250 with side 100 gives 3 columns, the last trimmed
    // to 50 by the min below.
    const int columns = static_cast<int>(std::ceil(rect.width / side));
    const int rows = static_cast<int>(std::ceil(rect.height / side));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // A fixed shade per cell, so the mosaic holds still while it grows.
            const float shade = 0.35f + 0.3f * static_cast<float>((x * 7 + y * 13) % 5) / 4;
            // Shades take five steps from 0.35 to 0.65; cell (1, 0) has 7 % 5 = 2, so 0.5.
            engine::Color color = DrawColor() * engine::Color{shade, shade, shade};
            color.a *= context.alpha;
            engine::ShapeCommand cell;
            cell.transform = toScreen;
            const float left = rect.x + x * side, top = rect.y + y * side;
            cell.rect = {left, top, std::min(side, rect.x + rect.width - left),
                         std::min(side, rect.y + rect.height - top)};
            cell.colors = engine::CornerColors::Uniform(color);
            context.list.Add(std::move(cell), order);
        }
    }
}

}  // namespace zorvane
