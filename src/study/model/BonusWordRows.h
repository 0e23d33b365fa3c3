#pragma once

#include "src/study/model/LexigramScrollerData.h"

#include <string>
#include <vector>

namespace zorvane {

// The rows of the bonus-words list: for each of the round's first numConcurrentBonusWords bonus
// words that is set, every dictionary word written with exactly that kanji string, unmarked.
class BonusWordRows {
  public:
    static std::vector<LexigramScrollerData> Of(const std::vector<std::string>& bonusWords,
                                                int numConcurrentBonusWords);
};

}  // namespace zorvane
