/*
 * Lists kanji and their words from the highest unlocked index downwards, in slices. Step hands out
 * the current kanji's words and calls NextKanji when they run out; next, taken and words carry the
 * position from one call to the following one.
 */
#include "src/study/model/LearningWordsBuild.h"

#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"

#include <algorithm>

namespace zorvane {

LearningWordsBuild::LearningWordsBuild(int level, int maxIndex, int firstKanji, int kanjiPerLevel)
    : maxIndex(maxIndex),
      firstKanji(firstKanji),
      kanjiPerLevel(kanjiPerLevel),
      // The kanji of the last level-up: kanjiPerLevel of them, not one more.
      lowest(level <= 1 ? 1 : std::max(1, maxIndex - kanjiPerLevel + 1)),
      next(maxIndex) {}

LearningWordsBuild LearningWordsBuild::Current() {
    return LearningWordsBuild(KanjiQueue::CalculateLevel(false), LearningList::GetMaxIndex(),
                              KanjiQueue::GetKanjiFromLevel(0), KanjiQueue::kanjiPerLevel);
}

bool LearningWordsBuild::IsNew(int index) const {
    return maxIndex <= firstKanji ? index <= firstKanji : index > maxIndex - kanjiPerLevel;
}

void LearningWordsBuild::NextKanji() {
    current = next--;
    rows.push_back({std::to_string(current), IsNew(current)});
    words = JapaneseWordControl::CreateNewJapaneseWords(current, 2);
    taken = 0;
    listed.clear();
}

bool LearningWordsBuild::Step(int count) {
    for (int counted = 0; counted < count && !IsDone();) {
        // Also true at the start, when words is empty, which brings in the first kanji. The loop's
        // IsDone test keeps NextKanji from going below lowest.
        if (taken == words.size()) {
            NextKanji();
            continue;
        }
        const auto& word = words[taken++];
        // Counted before the test, so null and repeated words use up the slice too.
        ++counted;
        if (word && std::find(listed.begin(), listed.end(), word->Literal()) == listed.end()) {
            listed.push_back(word->Literal());
            rows.push_back({word->Literal(), IsNew(current)});
        }
    }
    return IsDone();
}

LexigramScrollerData LearningWordsBuild::RowData(int row) const {
    const Row& shown = rows[static_cast<size_t>(row)];
    return {JapaneseLexigram::FromSaveString(shown.saved), shown.isMarkedAsNew};
}

}  // namespace zorvane
