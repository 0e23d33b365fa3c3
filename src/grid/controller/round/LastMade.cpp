/*
 * Copies kanji and component counts in one pass, so equal indices describe the same block; each
 * call replaces the previous record.
 */
#include "src/grid/controller/round/LastMade.h"

namespace zorvane {

void LastMade::RecordConstituents(const KanjiBlockList& kanjiBlocks) {
    std::vector<Kanji> kanji;
    constituentComponentCount.clear();
    for (const KanjiBlockPtr& block : kanjiBlocks) {
        kanji.push_back(block->kanji);
        constituentComponentCount.push_back(block->GetComponentCount());
    }
    constituentsOfLastMade = KanjiHand(std::move(kanji));
}

}  // namespace zorvane
