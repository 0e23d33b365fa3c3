#pragma once

#include "src/grid/model/KanjiBlock.h"
#include "src/language/Kanji.h"

#include <string>
#include <utility>

namespace zorvane {

// A kanji that touching blocks make up together, and those blocks in grid order; the first
// block receives the merge.
struct KanjiContainer {
    KanjiContainer(Kanji k, KanjiBlockList blocks)
        : kanji(std::move(k)), kanjiBlocks(std::move(blocks)) {}

    std::string ToString() const;

    Kanji kanji;
    KanjiBlockList kanjiBlocks;
};

}  // namespace zorvane
