#pragma once

#include "src/language/JapaneseWordControl.h"
#include "src/study/model/LexigramScrollerData.h"

#include <string>
#include <vector>

namespace zorvane {

// The rows of the new-words list: from the highest unlocked kanji down, each kanji followed by
// its words of two or more kanji whose highest kanji it is (a word with several senses once),
// a few words per frame since each kanji brings a word lookup. At level 1 or less the list goes
// down to kanji 1; above it, it holds the kanji of the last level-up. The "new" mark: every row
// while nothing is unlocked beyond the first kanji, else the rows of the last level-up's kanji.
class LearningWordsBuild {
  public:
    static constexpr int wordsPerFrame = 50;

    // level L, the highest unlocked index m, the kanji of level 0 g and the kanji per level p.
    LearningWordsBuild(int level, int maxIndex, int firstKanji, int kanjiPerLevel);
    // With the player's level and the learning list's highest unlocked index.
    static LearningWordsBuild Current();

    // Takes up to count more words (kanji rows are not counted); true once all are listed.
    bool Step(int count = wordsPerFrame);
    bool IsDone() const { return next < lowest && taken == words.size(); }

    int NumberOfRows() const { return static_cast<int>(rows.size()); }
    LexigramScrollerData RowData(int row) const;
    const std::string& RowSavedForm(int row) const { return rows[static_cast<size_t>(row)].saved; }

  private:
    struct Row {
        std::string saved;
        bool isMarkedAsNew;
    };
    bool IsNew(int index) const;
    void NextKanji();

    int maxIndex;
    int firstKanji;
    int kanjiPerLevel;
    int lowest;
    int next;  // the next kanji to list
    int current = 0;
    JapaneseWordControl::Words words;  // the current kanji's
    size_t taken = 0;
    std::vector<std::string> listed;  // literals listed under the current kanji
    std::vector<Row> rows;
};

}  // namespace zorvane
