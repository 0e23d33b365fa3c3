/*
 * Asks the dictionary for the words of the leading bonus strings and wraps each one that is not
 * null in an unmarked row, keeping the order of the strings.
 */
#include "src/study/model/BonusWordRows.h"

#include "engine/core/Log.h"
#include "src/language/JapaneseWordControl.h"

#include <algorithm>

namespace zorvane {

std::vector<LexigramScrollerData> BonusWordRows::Of(const std::vector<std::string>& bonusWords,
                                                    int numConcurrentBonusWords) {
    std::vector<LexigramScrollerData> rows;
    // The clamp to 0 comes before the cast, since a negative int would become a huge size_t. With
    // 5 strings, a count of 3 reads 3 and a count of -1 reads none.
    const size_t count =
        std::min(bonusWords.size(), static_cast<size_t>(std::max(0, numConcurrentBonusWords)));
    for (size_t i = 0; i < count; ++i) {
        // An empty string still uses up its place: {"", "a", "b"} with a count of 2 gives rows for
        // "a" only.
        if (bonusWords[i].empty()) {
            continue;
        }
        LOG_WARNING(BonusWordScrollerController, "bw[{}]={}", i, bonusWords[i]);
        for (auto& word : JapaneseWordControl::CreateAllNewJapaneseWords(bonusWords[i])) {
            if (word) {
                rows.push_back({JapaneseLexigram(std::move(word)), false});
            }
        }
    }
    return rows;
}

}  // namespace zorvane
