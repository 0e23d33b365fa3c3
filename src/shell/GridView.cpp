/*
 * Creates one sprite per cell and remembers each, so that a theme change can recolour them all.
 */
#include "src/shell/GridView.h"

#include "engine/core/Node.h"

namespace zorvane {

void GridView::CreateGrid(int columns, int rows) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            engine::Node& cell = node().CreateChild("Cell");
            // Subtracting half the span centres the grid: 4 columns at spacing 2 lie at x = -3,
            // -1, 1 and 3.
            cell.localPosition = {(column - (columns - 1) / 2.0f) * multiplier,
                                  (row - (rows - 1) / 2.0f) * multiplier, 0};
            engine::Sprite& sprite = cell.AddComponent<engine::Sprite>();
            // Cells 1.84 wide at spacing 2 leave a gap of 0.16.
            sprite.size = {multiplier * 0.92f, multiplier * 0.92f};
            sprite.radius = 0.22f;
            sprite.color = NORMAL_CELL;
            sprite.sortingOrder = 1;
            cells.emplace_back(sprite);
        }
    }
}

void GridView::Recolour(engine::Color colour) {
    for (const auto& cell : cells) {
        if (cell) {
            cell->color = colour;
        }
    }
}

}  // namespace zorvane
