#pragma once

#include "src/grid/model/KanjiBlock.h"
#include "src/language/JapaneseWord.h"

#include <memory>
#include <string>
#include <utility>

namespace zorvane {

// A word found in the grid and its blocks in grid order (left to right, bottom to top).
struct WordContainer {
    WordContainer(std::shared_ptr<JapaneseWord> word, KanjiBlockList blocks)
        : japaneseWord(std::move(word)), kanjiBlocks(std::move(blocks)) {}

    std::string ToString() const;

    std::shared_ptr<JapaneseWord> japaneseWord;
    KanjiBlockList kanjiBlocks;
};

}  // namespace zorvane
