#include "src/study/model/BonusWordRows.h"
#include "src/study/model/LearningWordsBuild.h"

#include "src/language/JapaneseWordControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorvane {
namespace {

struct Listed {
    std::vector<int> kanji;
    std::vector<int> marked;  // the kanji marked new
    int unmarkedWords = 0;
    int markedWords = 0;
    int tomorrow = 0;  // rows of 明日, whose two senses both file under 明 (20)
};

Listed List(int level, int maxIndex) {
    LearningWordsBuild build(level, maxIndex, 50, 5);
    int previous = 0;
    while (!build.Step()) {
        EXPECT_LE(build.NumberOfRows() - previous, 50 + 60);  // 50 words and the kanji among them
        previous = build.NumberOfRows();
    }
    Listed listed;
    for (int row = 0; row < build.NumberOfRows(); ++row) {
        const LexigramScrollerData data = build.RowData(row);
        if (data.lexigram.isKanji) {
            listed.kanji.push_back(data.lexigram.kanji->Index());
            if (data.isMarkedAsNew) {
                listed.marked.push_back(data.lexigram.kanji->Index());
            }
        } else {
            (data.isMarkedAsNew ? listed.markedWords : listed.unmarkedWords) += 1;
            listed.tomorrow += build.RowSavedForm(row) == "明日";
        }
    }
    return listed;
}

std::vector<int> Down(int from, int to) {
    std::vector<int> indices;
    for (int i = from; i >= to; --i) {
        indices.push_back(i);
    }
    return indices;
}

// With 50 kanji at level 0 and 5 per level.
TEST(LearningWordsBuildTest, TheKanjiOfTheLastLevelUpAndTheirWords) {
    LanguageModelScene model(LanguageModelScene::Words::Loaded);
    const Listed first = List(1, 50);  // nothing unlocked beyond the first kanji: all new
    EXPECT_EQ(first.kanji, Down(50, 1));
    EXPECT_EQ(first.marked, Down(50, 1));
    EXPECT_EQ(first.unmarkedWords, 0);
    EXPECT_GT(first.markedWords, 0);
    EXPECT_EQ(first.tomorrow, 1);  // a word with several senses is listed once

    const Listed low = List(1, 55);
    EXPECT_EQ(low.kanji, Down(55, 1));
    EXPECT_EQ(low.marked, Down(55, 51));

    const Listed later = List(3, 60);  // the five kanji of the last level-up, not six
    EXPECT_EQ(later.kanji, Down(60, 56));
    EXPECT_EQ(later.marked, Down(60, 56));
    EXPECT_EQ(later.unmarkedWords, 0);
}

TEST(LearningWordsBuildTest, BonusWordsListTheWordsOfTheirKanji) {
    LanguageModelScene model(LanguageModelScene::Words::Loaded);
    const std::vector<LexigramScrollerData> rows = BonusWordRows::Of({"日本", "", "明日"}, 2);
    ASSERT_FALSE(rows.empty());
    for (const LexigramScrollerData& row : rows) {
        // 日本, 日の本, ...: the kanji 日本 (the third bonus word is past the count)
        EXPECT_TRUE(JapaneseWordControl::AreWordsMatchingInKanji(*row.lexigram.word, "日本"))
            << row.lexigram.word->Literal();
        EXPECT_FALSE(row.isMarkedAsNew);
    }
    EXPECT_TRUE(BonusWordRows::Of({"日本"}, 0).empty());
}

}  // namespace
}  // namespace zorvane
