#pragma once

#include "src/quiz/model/Kanji2048Model.h"

namespace zorvane {

// How one tile travelled during one push: from which cell to the cell of the tile it ended up
// in, alone or merged away into it.
class KanjiGridDatum {
  public:
    enum class Result { UNCHANGED = 0, REMOVED_DUE_TO_MERGE = 1 };

    KanjiGridDatum(MatchData::Tile md, Kanji2048Model::Cell sPos)
        : matchData(std::move(md)), startPos(sPos) {}

    // The tile as it was before the push.
    MatchData::Tile matchData;
    Kanji2048Model::Cell startPos;
    Kanji2048Model::Cell endPos;
    Result result = Result::UNCHANGED;
};

}  // namespace zorvane
