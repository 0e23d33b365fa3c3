/*
 * Checks the word lookups over the built-in dictionary: by literal, by a run of kanji, by highest
 * kanji index and by a contained kanji, along with the flat lists of literals. The fixture loads
 * the standard dictionary before each test, and the static methods of JapaneseWordControl then
 * answer from those shared tables. Some lookups return a word once and others once per sense, so
 * many checks count literals instead of comparing whole lists.
 */
#include "src/language/JapaneseWordControl.h"

#include "engine/store/Prefs.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvane {
namespace {

using Literals = std::vector<std::string>;

// Order and repeats are kept, so CountOf() can tell how many times a word was returned.
Literals LiteralsOf(const JapaneseWordControl::Words& words) {
    Literals literals;
    for (const auto& word : words) {
        literals.push_back(word->Literal());
    }
    return literals;
}

// std::count returns a signed number; the cast lets it be compared with unsigned literals such as
// 1u without a sign warning.
size_t CountOf(const Literals& literals, const std::string& literal) {
    return static_cast<size_t>(std::count(literals.begin(), literals.end(), literal));
}

// The standard dictionary of the built-in English data.
class JapaneseWordControlTest : public testing::Test {
  protected:
    // Built anew for each test, before its body runs. The lookups are static and depend on the
    // tables this scene loads.
    LanguageModelScene model{LanguageModelScene::Words::Loaded};
};

TEST_F(JapaneseWordControlTest, WordsByLiteral) {
    const auto tomorrow = JapaneseWordControl::CreateNewJapaneseWord(" 明日\t");
    ASSERT_NE(tomorrow, nullptr);
    EXPECT_EQ(tomorrow->Literal(), "明日");
    EXPECT_EQ(tomorrow->GetNumberOfDefinitionsAndPronunciations(), 2);
    EXPECT_EQ(tomorrow->GetDefinition(0, false, false), "(n-t) tomorrow");
    EXPECT_EQ(tomorrow->GetDefinition_EN(0), "(n-t) tomorrow");
    // The leading blank stays part of the key here, so nothing is found. A failed lookup by
    // literal gives a null pointer, not an empty word.
    EXPECT_EQ(JapaneseWordControl::CreateNewJapaneseWordNoTrim(" 明日"), nullptr);
    EXPECT_EQ(JapaneseWordControl::CreateNewJapaneseWord("明明明"), nullptr);
    // The indices are in writing order: 20 is 明 and 12 is 日.
    EXPECT_NE(JapaneseWordControl::CreateNewJapaneseWord(KanjiHand(std::vector<int>{20, 12})),
              nullptr);
    EXPECT_TRUE(Kanji("日").ExistsAsStandaloneWord());
}

// The grid looks a run of kanji up forwards and backwards: 月日 and 日月 are both words.
TEST_F(JapaneseWordControlTest, WordsForwardsAndBackwardsByTheirKanji) {
    for (const std::string run : {"月日", "日月"}) {
        const JapaneseWordControl::Words words =
            JapaneseWordControl::CreateAllNewJapaneseWords(run);
        // This lookup returns the word once, although the lookup by highest kanji yields it once
        // for each of its three senses.
        EXPECT_EQ(CountOf(LiteralsOf(words), run), 1u) << run;
        for (const auto& word : words) {
            // Matching respects order, so a search for 月日 must not return 日月; finding both
            // directions takes two searches.
            EXPECT_TRUE(JapaneseWordControl::AreWordsMatchingInKanji(*word, run))
                << word->Literal();
        }
    }
    EXPECT_TRUE(JapaneseWordControl::CreateAllNewJapaneseWords("月月月月").empty());
    // A word with kana after its kanji is found by the kanji alone.
    EXPECT_EQ(CountOf(LiteralsOf(JapaneseWordControl::CreateAllNewJapaneseWords("明")), "明らか"),
              1u);
}

TEST_F(JapaneseWordControlTest, WordsByHighestKanjiComeOncePerSense) {
    // The arguments are the highest kanji index in the word and the least number of kanji. 月日 has
    // the indices 13 and 12, so it is filed under 13.
    const Literals byMoon = LiteralsOf(JapaneseWordControl::CreateNewJapaneseWords(13, 2));
    EXPECT_EQ(CountOf(byMoon, "月日"), 3u);  // three senses
    EXPECT_EQ(CountOf(byMoon, "日月"), 3u);
    EXPECT_EQ(CountOf(byMoon, "月"), 0u);  // one kanji is below the minimum
    // The third argument caps the number of kanji; with both limits at 1, only single-kanji words
    // remain.
    for (const auto& word : JapaneseWordControl::CreateNewJapaneseWords(13, 1, 1)) {
        EXPECT_EQ(word->GetComponentKanji().Size(), 1) << word->Literal();
    }
    EXPECT_TRUE(JapaneseWordControl::HasHeisigIndex(13));
    EXPECT_TRUE(JapaneseWordControl::CreateNewJapaneseWords(0, 1).empty());
}

TEST_F(JapaneseWordControlTest, WordsContainingAKanji) {
    const Literals withBright = LiteralsOf(Kanji("明").GetWordsContainingThisKanji(2));
    EXPECT_EQ(CountOf(withBright, "明日"), 1u);
    EXPECT_EQ(CountOf(withBright, "明"), 0u);
    for (const auto& word : JapaneseWordControl::CreateAllNewJapaneseWordsWithFixedSize(20, 3)) {
        EXPECT_TRUE(word->GetComponentKanji().Contains(20)) << word->Literal();
        EXPECT_EQ(word->GetComponentKanji().Size(), 3) << word->Literal();
    }
    // Having no index is a valid request and gives an empty list.
    EXPECT_TRUE(JapaneseWordControl::CreateAllNewJapaneseWords(std::nullopt, 1).empty());
}

// The quizzes ask for a kanji's words every round: the list is kept until the dictionaries
// are set up again, here for the common dictionary.
TEST_F(JapaneseWordControlTest, WordsContainingAKanjiAreKeptUntilTheNextSetup) {
    const JapaneseWordControl::Words standard = Kanji("明").GetWordsContainingThisKanji(1);
    // front() on an empty list is undefined, so stop here if nothing was found.
    ASSERT_FALSE(standard.empty());
    // Equal pointers mean the very same word object came back, which shows that the list was kept
    // and not built again.
    EXPECT_EQ(Kanji("明").GetWordsContainingThisKanji(1).front(), standard.front());
    // A different minimum must not be answered from the list kept for 1.
    EXPECT_NE(Kanji("明").GetWordsContainingThisKanji(2).size(), standard.size());

    // Store the choice before Init(), which reads it to pick the dictionary.
    engine::Prefs::SetString("japanesedictionary", "common");
    model.selector->Init();
    const JapaneseWordControl::Words common = Kanji("明").GetWordsContainingThisKanji(1);
    EXPECT_LT(common.size(), standard.size());
    // 20 is the index of 明. Comparing with a lookup by index shows that the new list fits the new
    // dictionary; a leftover list would still hold the standard words.
    EXPECT_EQ(LiteralsOf(common),
              LiteralsOf(JapaneseWordControl::CreateAllNewJapaneseWords(20, 1)));
}

TEST_F(JapaneseWordControlTest, MatchingInKanjiAndCompoundsInAText) {
    const auto tomorrow = JapaneseWordControl::CreateNewJapaneseWord("明日");
    EXPECT_TRUE(JapaneseWordControl::AreWordsMatchingInKanji(*tomorrow, "明日"));
    EXPECT_FALSE(JapaneseWordControl::AreWordsMatchingInKanji(*tomorrow, "日明"));
    EXPECT_FALSE(JapaneseWordControl::AreWordsMatchingInKanji(*tomorrow, "明"));
    // Every run of two or more characters is tried, the shorter ones first and then from left to
    // right. A single character is no compound, so 大 alone gives nothing.
    EXPECT_EQ(LiteralsOf(JapaneseWordControl::FindCompoundJapaneseWordsInString("大学生")),
              (Literals{"大学", "学生", "大学生"}));
    EXPECT_TRUE(JapaneseWordControl::FindCompoundJapaneseWordsInString("大").empty());
    EXPECT_EQ(JapaneseWordControl::FindLongestAllKanjiWordLength(), 3);
}

TEST_F(JapaneseWordControlTest, FlatWordListsByLimitAndByLearningList) {
    const Literals first50 = JapaneseWordControl::CreateFlatWordList(50);
    ASSERT_FALSE(first50.empty());
    // The list is sorted by each word's highest index, so carrying the last one along checks the
    // order, while 50 is an inclusive upper bound.
    int previous = 1;
    for (const std::string& literal : first50) {
        const int highest =
            JapaneseWordControl::CreateNewJapaneseWord(literal)->GetHighestHIinWord();
        EXPECT_GE(highest, previous) << literal;
        EXPECT_LE(highest, 50) << literal;
        previous = highest;
    }
    // The list made during setup matches one built with the limit 2200.
    EXPECT_EQ(JapaneseWordControl::GetFlatWordList(),
              JapaneseWordControl::CreateFlatWordList(2200));

    // A learning list holding the first twenty kanji.
    const Literals learned = JapaneseWordControl::CreateFlatWordList(
        *model.selector->commonAllWordsTextFile, [](const Kanji& k) { return k.Index() <= 20; });
    ASSERT_FALSE(learned.empty());
    // 明日 uses the indices 20 and 12, so it just fits the condition of at most 20.
    EXPECT_NE(std::find(learned.begin(), learned.end(), "明日"), learned.end());
    // Each kanji of a word has to pass the condition; one unlearned kanji excludes the word.
    for (const std::string& literal : learned) {
        for (const Kanji& k :
             JapaneseWordControl::CreateNewJapaneseWord(literal)->GetComponentKanji()) {
            EXPECT_LE(k.Index(), 20) << literal;
        }
    }
}

}  // namespace
}  // namespace zorvane
