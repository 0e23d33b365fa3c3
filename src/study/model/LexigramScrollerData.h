#pragma once

#include "src/language/JapaneseLexigram.h"

namespace zorvane {

// One row of a kanji or word list: the item and whether it carries the "new" mark.
struct LexigramScrollerData {
    JapaneseLexigram lexigram;
    bool isMarkedAsNew = false;
};

}  // namespace zorvane
