#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "src/dormant/tumblor/Column.h"

#include <array>

namespace zorvane {

// The falling-shape grid: 10 columns of 20 rows, one world unit a cell, cell (0, 0) at world
// (0, 0). It records which block stands in which cell, clears full rows for 100 points each
// (0.8 s apart) and drops the rows above. Cells above the top row count as free and are not
// stored, so a shape may turn or start partly above the grid.
class GridManager : public engine::Behaviour {
  public:
    static constexpr int COLUMNS = 10;
    static constexpr int ROWS = Column::ROWS;
    static constexpr float ROW_CLEAR_WAIT = 0.8f;
    static constexpr int ROW_POINTS = 100;

    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };

    std::array<Column, COLUMNS> gameGridcol;

    // A world position's cell: rounded (halves to even), then truncated.
    static Cell CellOf(engine::Vector2 pos);
    static bool InsideBorder(engine::Vector2 pos);
    // Rows 0..19: the cells the grid stores.
    static bool InGrid(Cell cell);
    bool IsValidGridPosition(const engine::Node& obj) const;
    void UpdateGrid(const engine::Node& obj);
    void PlaceShape();
    engine::Routine DeleteRows(int k);
    bool IsRowFull(int y) const;
    void DeleteRow(int y);
    void DecreaseRowsAbove(int y);
    void DecreaseRow(int y);
    // Empties the grid and the block holder and stops a row clearing under way; works with no
    // block holder too.
    void ClearBoard();
    bool IsClearingRows() const { return clearing > 0; }

    engine::Node* At(int x, int y) const;

  private:
    // The "Block" children of a shape root.
    template <class F>
    static bool EachBlock(const engine::Node& obj, F f);
    int clearing = 0;
};

}  // namespace zorvane
