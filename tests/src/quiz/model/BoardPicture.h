/*
 * Lets tests write a board as text and compare it as text. Place fills a model from four rows
 * through Tile, and Picture turns a model back into rows with single spaces, so a board written
 * that way comes back unchanged.
 */
#pragma once

#include "src/quiz/model/Kanji2048Model.h"

#include <array>
#include <sstream>
#include <string>

namespace zorvane {

// A board as four rows of cells from row 0: "_" is empty, "明2" a tile of two components
// ("明" alone, one component).
using BoardRows = std::array<std::string, Kanji2048Model::numRows>;

inline MatchData::Tile Tile(const std::string& cell) {
    // The split is by bytes: "明2" has its last non-digit byte at index 2, so digits is 3, the
    // literal is "明" and the count 2.
    const size_t digits = cell.find_last_not_of("0123456789") + 1;
    auto tile = std::make_shared<MatchData>(Kanji(cell.substr(0, digits)));
    if (digits < cell.size()) {
        tile->numComps = std::stoi(cell.substr(digits));
    }
    return tile;
}

inline void Place(Kanji2048Model& model, const BoardRows& rows) {
    model.ClearGrid();
    for (int row = 0; row < Kanji2048Model::numRows; ++row) {
        std::istringstream cells(rows[static_cast<size_t>(row)]);
        std::string cell;
        // An empty cell still advances the column, and a short or empty row leaves its remaining
        // cells empty.
        for (int column = 0; cells >> cell; ++column) {
            if (cell != "_") {
                model.Add(Tile(cell), column, row);
            }
        }
    }
}

inline BoardRows Picture(const Kanji2048Model& model) {
    BoardRows rows;
    for (int row = 0; row < Kanji2048Model::numRows; ++row) {
        for (int column = 0; column < Kanji2048Model::numCols; ++column) {
            const MatchData::Tile& tile = model.At({column, row});
            std::string& text = rows[static_cast<size_t>(row)];
            text += (column > 0 ? " " : "") +
                    (!tile ? "_"
                           : tile->finalKanji.Literal() +
                                 (tile->numComps > 1 ? std::to_string(tile->numComps) : ""));
        }
    }
    return rows;
}

}  // namespace zorvane
