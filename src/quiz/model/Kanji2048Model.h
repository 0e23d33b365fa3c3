#pragma once

#include "src/quiz/model/MatchData.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zorvane {

// The four-by-four board of the kanji 2048 page: its tiles, the push in which runs of
// neighbouring tiles whose components make up a kanji merge, the test whether a push would
// change anything and the choice of a free cell. Row 0 is the wall of an upward push, column 0
// the wall of a push to the left. Merges draw from the gameplay stream. Main thread only.
class Kanji2048Model {
  public:
    enum class ShiftDirection { NONE = -1, RIGHT = 0, DOWN = 1, LEFT = 2, UP = 3 };
    static constexpr int numRows = 4;
    static constexpr int numCols = 4;

    using Tile = MatchData::Tile;
    // Indexed [row][column]; an empty pointer is an empty cell.
    using Grid = std::array<std::array<Tile, numCols>, numRows>;
    struct Cell {
        int column = 0;
        int row = 0;
        // The number the page and the selector use, row × 4 + column.
        int Index() const { return row * numCols + column; }
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // The cells of one line of a push (a column for a vertical push, a row for a horizontal
    // one, 0 to 3) in order from the wall.
    using Line = std::array<Cell, numRows>;

    static bool IsVertical(ShiftDirection dir) {
        return dir == ShiftDirection::DOWN || dir == ShiftDirection::UP;
    }
    static Line LineCells(ShiftDirection dir, int line);

    // A copy of the grid; the copy holds the same tiles.
    Grid GetGrid() const { return kanjiGrid; }
    const Tile& At(Cell cell) const { return kanjiGrid[cell.row][cell.column]; }
    void ClearGrid() { kanjiGrid = {}; }
    // Puts md into the cell, replacing whatever was there.
    void Add(Tile md, int c, int r) { kanjiGrid[r][c] = std::move(md); }
    // Deals a new tile into a free cell; none, changing nothing, when the board is full.
    std::optional<Cell> Add(const Kanji& k);
    void Remove(int c, int r) { kanjiGrid[r][c] = nullptr; }
    // Redraws a column and a row until the cell is free; none, without drawing, when full.
    std::optional<Cell> GetRandomPosition() const;

    // Pushes kg, or the own grid when kg is null, in place and returns it. A push on a copy
    // still resets the shared tiles' histories.
    Grid& Shift(ShiftDirection dir, Grid* kg = nullptr);
    // The merge rule for one line: appends to existingList the tiles the line becomes.
    static void CreateMatches(std::span<const Tile> inputList, std::vector<Tile>& existingList);

    // Each cell's kanji index (0 when empty) followed by ",", row by row.
    std::string ToStateString(const Grid* kg = nullptr) const;
    // Whether pushing in dir would move or merge a tile; the trial push draws for its merges.
    bool DoesShiftChangeState(ShiftDirection dir);
    bool AnyValidMovesLeft();
    // The kanji of cell row × 4 + column; none for an empty cell or a number off the board.
    std::optional<Kanji> GetKanjiFromIndex(int index) const;

  private:
    Grid kanjiGrid{};
};

}  // namespace zorvane
