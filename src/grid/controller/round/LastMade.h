#pragma once

#include "src/grid/model/KanjiBlock.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/KanjiHand.h"

#include <vector>

namespace zorvane {

// The kanji or word made last and the blocks that made it (their kanji and, entry for entry,
// their counts), for the just-made quiz.
class LastMade {
  public:
    void RecordConstituents(const KanjiBlockList& kanjiBlocks);

    KanjiHand constituentsOfLastMade;
    std::vector<int> constituentComponentCount;
    JapaneseLexigram lastMadeLexigram;
};

}  // namespace zorvane
