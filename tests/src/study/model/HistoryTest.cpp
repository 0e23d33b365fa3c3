/*
 * Adds kanji and words to History and compares the stored text, the records and the lexigrams read
 * back from them. A new record goes in front, and each one is stored with a tab and a line break.
 */
#include "src/study/model/History.h"

#include "engine/store/Prefs.h"
#include "src/language/JapaneseWordControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvane {
namespace {

class HistoryTest : public testing::Test {
  protected:
    LanguageModelScene model{LanguageModelScene::Words::Loaded};
};

TEST_F(HistoryTest, NewestFirstInTheStoreAndBackInOrderAfterARestart) {
    EXPECT_TRUE(History::ToArray().empty());
    History::Add(JapaneseLexigram(Kanji(12)));
    History::Add(JapaneseLexigram(JapaneseWordControl::CreateNewJapaneseWord("日本")));
    History::Add(JapaneseLexigram(Kanji(7)));
    History::Add(JapaneseLexigram());          // nothing to record
    History::Add(JapaneseLexigram(Kanji(7)));  // a repeat is recorded again
    EXPECT_EQ(engine::Prefs::GetString("history"), "7\t\n7\t\n日本\t\n12\t\n");
    // The oldest record comes back without its tab, the others with theirs.
    EXPECT_EQ(History::ToArray(), (std::vector<std::string>{"7\t", "7\t", "日本\t", "12"}));
    EXPECT_EQ(History::Count(), 4);

    // The reset leaves the stored text alone, so Init finds the four records again and -5 then
    // goes in front of them.
    History::ResetClassState();  // a restart
    History::Init();
    EXPECT_EQ(History::Count(), 4);
    History::Add(JapaneseLexigram(Kanji(-5)));
    const std::vector<JapaneseLexigram> lexigrams = History::ToLexigramArray();
    ASSERT_EQ(lexigrams.size(), 5u);
    EXPECT_EQ(lexigrams[0].kanji->Index(), -5);
    EXPECT_EQ(lexigrams[3].word->Literal(), "日本");
    EXPECT_EQ(lexigrams[4].kanji->Index(), 12);
}

TEST_F(HistoryTest, KeepsTheLastThousand) {
    for (int i = 1; i <= 1001; ++i) {
        History::Add(JapaneseLexigram(Kanji(i)));
    }
    // Of 1001 additions the first, kanji 1, has dropped out, which leaves 1001 down to 2.
    const std::vector<std::string> records = History::ToArray();
    ASSERT_EQ(records.size(), 1000u);
    EXPECT_EQ(records.front(), "1001\t");
    EXPECT_EQ(records.back(), "2");
    EXPECT_EQ(History::Count(), 1000);
}

}  // namespace
}  // namespace zorvane
