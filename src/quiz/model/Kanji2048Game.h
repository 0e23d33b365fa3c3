#pragma once

#include "src/quiz/model/Kanji2048Dealer.h"
#include "src/quiz/model/Kanji2048Model.h"
#include "src/quiz/model/KanjiGridDatum.h"

#include <optional>
#include <vector>

namespace zorvane {

// One game on the kanji 2048 page without its views: the deal, each push with how every tile
// travelled and what every tile placed after it pays, and what the end check counts. The page
// shows what it returns and pays the points as the tiles land.
class Kanji2048Game {
  public:
    using Direction = Kanji2048Model::ShiftDirection;
    using Cell = Kanji2048Model::Cell;

    static constexpr int pointsPerComponent = 25;

    // One tile of the board after a push, with the travels of the tiles that went into it (the
    // first one first; a tile that travelled alone has its own travel only).
    struct Landing {
        Cell cell;
        MatchData::Tile tile;
        std::vector<KanjiGridDatum> travels;
        int points = 0;
    };
    struct Push {
        std::vector<Landing> landings;
        int points = 0;
    };
    struct Deal {
        Cell cell;
        MatchData::Tile tile;
    };

    // A game on an empty board, or on the given one (placed in cell order).
    explicit Kanji2048Game(Kanji2048Model board = {});

    // 25 per component beyond the first; every tile pays on every push it is placed by.
    static int PointsFor(const MatchData& tile);
    // The background colour entry of a placed tile: its component count for a standalone kanji
    // of two or more components, else 0.
    static int ColorIndexOf(const MatchData& tile);

    // The next component into a free cell; none when the board is full or nothing is left to
    // deal.
    std::optional<Deal> DealNext();
    bool CanPush(Direction dir) { return model.DoesShiftChangeState(dir); }
    // Pushes the board; every tile of it lands, moved or not, line by line from the wall.
    Push PushTowards(Direction dir);
    bool AnyValidMovesLeft() { return model.AnyValidMovesLeft(); }

    // Standalone kanji made of two or more components.
    int GetNumberOfCompositeKanjiInGrid() const;
    // In the order the tiles were placed since the last push began.
    std::vector<Kanji> GetStandaloneKanjiInGrid() const;
    // The roulette's draw list: each standalone kanji's cell, colour index + 1 times, in
    // placement order.
    std::vector<int> RouletteCells() const;

    const Kanji2048Model& Model() const { return model; }

  private:
    // Appends each tile of the line to the travels of its landing, which the line's before
    // tiles follow in order.
    void Land(const Kanji2048Model::Grid& before, Direction dir, int line, Push& push) const;
    // The placed tiles, in placement order.
    template <class Visit>
    void ForEachPlaced(Visit visit) const;

    Kanji2048Model model;
    Kanji2048Dealer dealer;
    std::vector<Cell> placed;
};

}  // namespace zorvane
