/*
 * Plays the kanji 2048 board on top of the model: deals new tiles, pushes the grid and reports
 * where each tile went and what it scored. The placed list remembers the occupied cells in the
 * order they were filled, and the queries on the grid walk it. DealNext appends to that list and
 * PushTowards rebuilds it, so both must keep it in step with the model.
 */
#include "src/quiz/model/Kanji2048Game.h"

#include <algorithm>

namespace zorvane {

Kanji2048Game::Kanji2048Game(Kanji2048Model board) : model(std::move(board)) {
    // Cells are numbered row by row: the remainder gives the column and the quotient the row.
    for (int index = 0; index < Kanji2048Model::numRows * Kanji2048Model::numCols; ++index) {
        const Cell cell{index % Kanji2048Model::numCols, index / Kanji2048Model::numCols};
        if (model.At(cell)) {
            placed.push_back(cell);
        }
    }
}

// A tile earns for each component beyond its first: one component gives 0, three give twice
// pointsPerComponent.
int Kanji2048Game::PointsFor(const MatchData& tile) {
    return std::max(0, pointsPerComponent * tile.numComps - pointsPerComponent);
}

// Either 0 or at least 2: single components and merges that are not standalone kanji both get 0.
int Kanji2048Game::ColorIndexOf(const MatchData& tile) {
    return tile.numComps > 1 && tile.finalKanji.IsStandalone() ? tile.numComps : 0;
}

std::optional<Kanji2048Game::Deal> Kanji2048Game::DealNext() {
    const std::optional<Kanji> next = dealer.Next();
    // A position is asked for only when there is a kanji to put on it; lacking either one means no
    // deal.
    const std::optional<Cell> cell = next ? model.GetRandomPosition() : std::nullopt;
    if (!cell) {
        return std::nullopt;
    }
    auto tile = std::make_shared<MatchData>(*next);
    model.Add(tile, cell->column, cell->row);
    placed.push_back(*cell);
    return Deal{*cell, std::move(tile)};
}

Kanji2048Game::Push Kanji2048Game::PushTowards(Direction dir) {
    // Taken before the shift, because Land compares the old grid with the new one to work out the
    // travels.
    const Kanji2048Model::Grid before = model.GetGrid();
    model.Shift(dir);
    Push push;
    placed.clear();
    for (int line = 0; line < Kanji2048Model::numRows; ++line) {
        Land(before, dir, line, push);
    }
    for (const Landing& landing : push.landings) {
        placed.push_back(landing.cell);
        // Every tile on the board counts after a push, not just those merged by it.
        push.points += landing.points;
    }
    return push;
}

void Kanji2048Game::Land(const Kanji2048Model::Grid& before, Direction dir, int line,
                         Push& push) const {
    const Kanji2048Model::Line cells = Kanji2048Model::LineCells(dir, line);
    std::vector<KanjiGridDatum> starts;
    for (const Cell& cell : cells) {
        if (const MatchData::Tile& tile = before[cell.row][cell.column]) {
            starts.emplace_back(tile, cell);
        }
    }
    // The push keeps the tiles' order, so the before tiles are the landings' constituents one
    // after another.
    auto next = starts.begin();
    // For a line A, B, gap, C where A and B merge, starts holds A, B, C. The first landing is
    // merged from two tiles and takes A and B as its travels; the second takes C.
    for (const Cell& cell : cells) {
        const MatchData::Tile& tile = model.At(cell);
        if (!tile) {
            continue;
        }
        Landing landing{cell, tile, {}, PointsFor(*tile)};
        const size_t constituents = tile->IsMerged() ? tile->origKanjiList.size() : 1;
        // The check against the end keeps the walk inside starts even if a tile lists more
        // constituents than remain.
        for (size_t q = 0; q < constituents && next != starts.end(); ++q, ++next) {
            next->endPos = cell;
            next->result = tile->IsMerged() ? KanjiGridDatum::Result::REMOVED_DUE_TO_MERGE
                                            : KanjiGridDatum::Result::UNCHANGED;
            landing.travels.push_back(*next);
        }
        push.landings.push_back(std::move(landing));
    }
}

// Visits in placed order and skips cells the model no longer fills.
template <class Visit>
void Kanji2048Game::ForEachPlaced(Visit visit) const {
    for (const Cell& cell : placed) {
        if (const MatchData::Tile& tile = model.At(cell)) {
            visit(cell, *tile);
        }
    }
}

int Kanji2048Game::GetNumberOfCompositeKanjiInGrid() const {
    int count = 0;
    // The comparison adds 1 or 0, so only standalone kanji made of two or more components count.
    ForEachPlaced([&](const Cell&, const MatchData& tile) { count += ColorIndexOf(tile) >= 2; });
    return count;
}

std::vector<Kanji> Kanji2048Game::GetStandaloneKanjiInGrid() const {
    std::vector<Kanji> standalone;
    ForEachPlaced([&](const Cell&, const MatchData& tile) {
        if (tile.finalKanji.IsStandalone()) {
            standalone.push_back(tile.finalKanji);
        }
    });
    return standalone;
}

std::vector<int> Kanji2048Game::RouletteCells() const {
    std::vector<int> cells;
    ForEachPlaced([&](const Cell& cell, const MatchData& tile) {
        if (tile.finalKanji.IsStandalone()) {
            // A cell is repeated to weight its chance: a single-component kanji appears once, one
            // of three components four times. Tiles that are not standalone get no entry.
            cells.insert(cells.end(), static_cast<size_t>(ColorIndexOf(tile) + 1), cell.Index());
        }
    });
    return cells;
}

}  // namespace zorvane
