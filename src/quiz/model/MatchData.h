#pragma once

#include "src/language/Kanji.h"

#include <memory>
#include <vector>

namespace zorvane {

// One tile of the kanji 2048 board: the kanji or component it shows, how many dealt components
// it is made of, and the tiles that went into it during the last push. Tiles are shared between
// the board and its copies, so a push on a copy forgets their histories too.
class MatchData {
  public:
    using Tile = std::shared_ptr<MatchData>;

    // A dealt tile: one component, no history.
    explicit MatchData(Kanji fk) : finalKanji(std::move(fk)) {}
    // A merged tile of the given tiles (kept as given, not copied), in line order from the wall.
    MatchData(Kanji fk, std::vector<Tile> okl);

    // Forgets the history, at the start of every push.
    void ConsolidateKanjiList() { origKanjiList.clear(); }
    // Made by a merge in the last push. A tile without history stands for itself alone, since a
    // shared tile cannot own itself.
    bool IsMerged() const { return !origKanjiList.empty(); }

    Kanji finalKanji;
    std::vector<Tile> origKanjiList;
    int numComps = 1;
};

}  // namespace zorvane
