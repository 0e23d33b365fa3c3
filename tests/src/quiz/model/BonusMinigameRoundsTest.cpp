/*
 * Checks the rounds of the bonus minigame: which kanji and words they offer, and when a stage
 * passes, fails or is skipped. SetFocusedKanji prepares the meaning rounds; after that, each
 * set-up call either hands out the next round or reports how the stage ended. The word stage is
 * started separately and draws on the same word rounds that some tests ask QuizAnswers for
 * directly. Draws are random, so several tests repeat over a range of seeds.
 */
#include "engine/store/Prefs.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/quiz/model/BonusMinigameRounds.h"
#include "src/quiz/model/QuizAnswers.h"
#include "tests/src/quiz/model/QuizModelFixture.h"

#include <set>

namespace zorvane {
namespace {

using Next = BonusMinigameRounds::Next;

std::vector<Kanji> KanjiOf(std::initializer_list<const char*> literals) {
    std::vector<Kanji> kanji;
    for (const char* literal : literals) {
        kanji.emplace_back(literal);
    }
    return kanji;
}

// Comparing the size of this set with that of the round shows whether an entry was repeated.
std::set<std::string> Distinct(const std::vector<JapaneseLexigram>& round) {
    std::set<std::string> literals;
    for (const JapaneseLexigram& entry : round) {
        literals.insert(entry.ToLiteralString());
    }
    return literals;
}

class BonusMinigameRoundsTest : public QuizWordsTest {
  protected:
    static void UseCommonWords(LanguageModelScene& scene) {
        // The preference is written before Init so that the selector starts from it.
        engine::Prefs::SetString("japanesedictionary", "common");
        scene.selector->Init();
    }
};

// Round 1 asks the focused kanji among three others; rounds 2 to 5 four other kanji each.
TEST_F(BonusMinigameRoundsTest, MeaningRoundsAskTheFocusedKanjiOnlyFirst) {
    for (uint32_t seed = 0; seed < 30; ++seed) {
        engine::Random::InitState(seed);
        BonusMinigameRounds rounds;
        rounds.SetFocusedKanji(Kanji("明"), KanjiOf({"明", "林", "品", "好", "日", "月"}));
        ASSERT_EQ(rounds.meaningMatchAnswers.size(), 5u);
        for (size_t r = 0; r < 5; ++r) {
            const std::vector<JapaneseLexigram>& round = rounds.meaningMatchAnswers[r];
            ASSERT_EQ(round.size(), 4u);
            EXPECT_EQ(Distinct(round).size(), 4u);
            // Holds both ways: the focused kanji must be in round 0 and must be missing from the
            // other four.
            EXPECT_EQ(Distinct(round).contains("明"), r == 0);
        }
        // The focused kanji sits at index 0 of its round.
        EXPECT_EQ(rounds.meaningMatchAnswers[0][0].ToLiteralString(), "明");
    }
}

// A board and a learning list of the focused kanji alone still give rounds of other kanji.
TEST_F(BonusMinigameRoundsTest, MeaningRoundsEndTheirDrawsWithoutOtherKanjiOnTheBoard) {
    // The learning list offers 明 twice and nothing else, so neither it nor the board can supply
    // another kanji.
    KanjiControl::includedKanjiByRank = [] { return std::vector<int>(2, Kanji("明").Index()); };
    BonusMinigameRounds rounds;
    rounds.SetFocusedKanji(Kanji("明"), KanjiOf({"明"}));
    for (size_t r = 1; r < 5; ++r) {
        EXPECT_EQ(rounds.meaningMatchAnswers[r].size(), 4u);
        EXPECT_FALSE(Distinct(rounds.meaningMatchAnswers[r]).contains("明"));
    }
}

TEST_F(BonusMinigameRoundsTest, EachStagePassesWithFiveCorrectOfFive) {
    for (const int correct : {4, 5}) {
        BonusMinigameRounds rounds;
        rounds.SetFocusedKanji(Kanji("明"), KanjiOf({"明", "林", "品", "好"}));
        for (int round = 0; round < 5; ++round) {
            // Five calls give rounds and the sixth, after the loop, gives the verdict, so the
            // set-up must be called once more than there are rounds.
            ASSERT_EQ(rounds.SetupMatchQuiz().next, Next::ROUND);
            // With correct at 4, rounds 0 to 3 count and the last does not, which must fail the
            // stage; 5 counts them all.
            if (round < correct) {
                rounds.IncrementMatchCorrect();
            }
        }
        EXPECT_EQ(rounds.SetupMatchQuiz().next, correct == 5 ? Next::PASSED : Next::FAILED);

        // The word stage starts here even after a failed match stage. Its count must begin afresh:
        // 4 carried over plus 4 new would make 8, yet 4 of 5 has to fail.
        rounds.StartWordStage();
        for (int round = 0; round < 5; ++round) {
            const BonusMinigameRounds::Step step = rounds.SetupWordQuiz();
            ASSERT_EQ(step.next, Next::ROUND);
            ASSERT_EQ(step.answers.size(), 3u);
            EXPECT_TRUE(step.answers[0].word->GetComponentKanji().Contains("明"));
            if (round < correct) {
                rounds.IncrementMatchCorrect();
            }
        }
        EXPECT_EQ(rounds.SetupWordQuiz().next, correct == 5 ? Next::PASSED : Next::FAILED);
        // The flag follows the verdict of the word stage: set after five correct, still false
        // after four.
        EXPECT_EQ(rounds.shouldLaunchBombOnCallback, correct == 5);
    }
}

// The quiz pop-up pads a short round with random kanji's words, repeats allowed; the bonus
// pop-up refuses a word already in the round.
TEST_F(BonusMinigameRoundsTest, WordRoundsHoldThreeWordsOfTheKanjiOrPadding) {
    const std::vector<JapaneseLexigram> bright = QuizAnswers::WordRound(Kanji("明"), false);
    ASSERT_EQ(bright.size(), 3u);
    EXPECT_EQ(Distinct(bright).size(), 3u);
    for (const JapaneseLexigram& word : bright) {
        EXPECT_TRUE(word.word->GetComponentKanji().Contains("明"));
    }

    // Finds the lowest kanji index with exactly one word, so that its rounds cannot be filled from
    // its own words. The loop has no upper bound and relies on the dictionary holding such a
    // kanji.
    int single = 1;
    while (Kanji(single).GetWordsContainingThisKanji(1).size() != 1) {
        ++single;
    }
    const std::string only = Kanji(single).GetWordsContainingThisKanji(1).front()->Literal();
    // With this kanji as the only one to draw, padding can only repeat its single word: three
    // entries, one distinct literal.
    KanjiControl::includedKanjiByRank = [single] { return std::vector<int>(2, single); };
    const std::vector<JapaneseLexigram> padded = QuizAnswers::WordRound(Kanji(single), false);
    EXPECT_EQ(padded.size(), 3u);
    EXPECT_EQ(Distinct(padded), (std::set<std::string>{only}));
    // The override has to go before the bonus rounds, since three different words cannot come from
    // a kanji that has one.
    KanjiControl::includedKanjiByRank = nullptr;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        const std::vector<JapaneseLexigram> round = QuizAnswers::WordRound(Kanji(single), true);
        ASSERT_EQ(round.size(), 3u);
        // The kanji's own word stays in front and the padding follows it.
        EXPECT_EQ(round[0].ToLiteralString(), only);
        EXPECT_EQ(Distinct(round).size(), 3u);
    }
}

// In the common dictionary 昌 has no word: the word stage is skipped, the pop-up can end.
TEST_F(BonusMinigameRoundsTest, AFocusedKanjiWithoutWordsSkipsTheWordStage) {
    UseCommonWords(model);
    // A kanji with no word at all gets an empty round, not a padded one as a kanji with one word
    // does.
    EXPECT_TRUE(QuizAnswers::WordRound(Kanji("昌"), false).empty());
    BonusMinigameRounds rounds;
    rounds.SetFocusedKanji(Kanji("昌"), KanjiOf({"昌", "明"}));
    rounds.StartWordStage();
    // The very first set-up call reports the missing words, so no round is handed out, and the
    // bomb flag stays false.
    EXPECT_EQ(rounds.SetupWordQuiz().next, Next::NO_WORDS);
    EXPECT_FALSE(rounds.shouldLaunchBombOnCallback);
}

}  // namespace
}  // namespace zorvane
