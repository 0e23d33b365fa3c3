/*
 * Pushes the board one line at a time: a line's tiles are gathered from the wall outward, merged
 * by CreateMatches and written back against the wall without gaps. Whether a push is possible is
 * answered by running the same push on a copy of the grid and comparing the two state strings, so
 * the test and the real push follow one set of rules. Dealing picks a free cell by random draws.
 */
#include "src/quiz/model/Kanji2048Model.h"

#include "engine/core/Random.h"
#include "src/language/KanjiHand.h"

namespace zorvane {

namespace {

using Tile = Kanji2048Model::Tile;

bool IsFull(const Kanji2048Model::Grid& grid) {
    for (const auto& row : grid) {
        for (const Tile& tile : row) {
            if (!tile) {
                return false;
            }
        }
    }
    return true;
}

// The kanji the window's tiles make up together, possibly none.
std::vector<Kanji> MatchWindow(std::span<const Tile> window) {
    // Each tile is dereferenced, so a window must hold no empty pointers; Shift sees to that by
    // packing filled cells only.
    KanjiHand hand;
    hand.Hand.reserve(window.size());
    for (const Tile& tile : window) {
        hand.AddKanji(tile->finalKanji);
    }
    return hand.MatchToKanji();
}

}  // namespace

Kanji2048Model::Line Kanji2048Model::LineCells(ShiftDirection dir, int line) {
    Line cells;
    for (int step = 0; step < numRows; ++step) {
        const int fromWall =
            dir == ShiftDirection::DOWN || dir == ShiftDirection::RIGHT ? numRows - 1 - step : step;
        cells[step] = IsVertical(dir) ? Cell{line, fromWall} : Cell{fromWall, line};
    }
    return cells;
}

std::optional<Kanji2048Model::Cell> Kanji2048Model::Add(const Kanji& k) {
    const std::optional<Cell> cell = GetRandomPosition();
    if (cell) {
        Add(std::make_shared<MatchData>(k), cell->column, cell->row);
    }
    return cell;
}

std::optional<Kanji2048Model::Cell> Kanji2048Model::GetRandomPosition() const {
    if (IsFull(kanjiGrid)) {
        return std::nullopt;
    }
    // The check above guarantees a free cell, without which this loop would never end.
    for (;;) {
        const int column = engine::Random::Range(0, numCols);
        const int row = engine::Random::Range(0, numRows);
        if (!kanjiGrid[row][column]) {
            return Cell{column, row};
        }
    }
}

Kanji2048Model::Grid& Kanji2048Model::Shift(ShiftDirection dir, Grid* kg) {
    Grid& grid = kg ? *kg : kanjiGrid;
    std::vector<Tile> packed;
    std::vector<Tile> matched;
    for (int line = 0; line < numCols; ++line) {
        const Line cells = LineCells(dir, line);
        packed.clear();
        for (const Cell& cell : cells) {
            if (const Tile& tile = grid[cell.row][cell.column]) {
                // Cleared before matching, so that a tile merged now lists tiles without histories
                // of their own and old pushes do not pile up behind it.
                tile->ConsolidateKanjiList();
                packed.push_back(tile);
            }
        }
        matched.clear();
        CreateMatches(packed, matched);
        // Merging never lengthens a line, so matched fits into it; the cells past its end are
        // emptied.
        for (size_t k = 0; k < cells.size(); ++k) {
            grid[cells[k].row][cells[k].column] = k < matched.size() ? matched[k] : nullptr;
        }
    }
    return grid;
}

void Kanji2048Model::CreateMatches(std::span<const Tile> inputList,
                                   std::vector<Tile>& existingList) {
    // The largest window anywhere wins, among windows of one size the one nearest the wall;
    // what follows the merged tile is matched again, without it.
    while (inputList.size() >= 2) {
        const size_t n = inputList.size();
        bool merged = false;
        // For tiles A B C D the windows are tried as ABCD, ABC, BCD, AB, BC, CD. If BC is the
        // first to match, A and the merged tile are final and only D is left to look at.
        for (size_t c = n; c >= 2 && !merged; --c) {
            for (size_t i = 0; i + c <= n && !merged; ++i) {
                const std::span<const Tile> window = inputList.subspan(i, c);
                const std::vector<Kanji> results = MatchWindow(window);
                if (results.empty()) {
                    continue;
                }
                existingList.insert(existingList.end(), inputList.begin(),
                                    inputList.begin() + static_cast<std::ptrdiff_t>(i));
                // Several kanji may fit the same tiles, so one is drawn; a trial push and the real
                // one can therefore pick different kanji.
                const int drawn = engine::Random::Range(0, static_cast<int>(results.size()));
                existingList.push_back(
                    std::make_shared<MatchData>(results[static_cast<size_t>(drawn)],
                                                std::vector<Tile>(window.begin(), window.end())));
                inputList = inputList.subspan(i + c);
                merged = true;
            }
        }
        if (!merged) {
            break;
        }
    }
    existingList.insert(existingList.end(), inputList.begin(), inputList.end());
}

std::string Kanji2048Model::ToStateString(const Grid* kg) const {
    const Grid& grid = kg ? *kg : kanjiGrid;
    std::string state;
    for (const auto& row : grid) {
        for (const Tile& tile : row) {
            // The comma keeps neighbouring indices apart: 1 then 12 and 11 then 2 would otherwise
            // read the same.
            state += std::to_string(tile ? tile->finalKanji.Index() : 0) + ",";
        }
    }
    return state;
}

bool Kanji2048Model::DoesShiftChangeState(ShiftDirection dir) {
    Grid copy = GetGrid();
    return ToStateString(&Shift(dir, &copy)) != ToStateString();
}

bool Kanji2048Model::AnyValidMovesLeft() {
    for (ShiftDirection dir :
         {ShiftDirection::RIGHT, ShiftDirection::DOWN, ShiftDirection::LEFT, ShiftDirection::UP}) {
        if (DoesShiftChangeState(dir)) {
            return true;
        }
    }
    return false;
}

std::optional<Kanji> Kanji2048Model::GetKanjiFromIndex(int index) const {
    if (index < 0 || index >= numRows * numCols) {
        return std::nullopt;
    }
    // Index 6 is row 1, column 2.
    const Tile& tile = kanjiGrid[index / numCols][index % numCols];
    return tile ? std::optional<Kanji>(tile->finalKanji) : std::nullopt;
}

}  // namespace zorvane
