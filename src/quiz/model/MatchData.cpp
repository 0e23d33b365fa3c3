/*
 * Builds a merged tile whose component count is the sum of its parts' counts: 1 and 2 give 3.
 */
#include "src/quiz/model/MatchData.h"

namespace zorvane {

MatchData::MatchData(Kanji fk, std::vector<Tile> okl)
    : finalKanji(std::move(fk)), origKanjiList(std::move(okl)), numComps(0) {
    for (const Tile& tile : origKanjiList) {
        numComps += tile->numComps;
    }
}

}  // namespace zorvane
