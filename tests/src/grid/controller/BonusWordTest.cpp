/*
 * Checks the bonus words: what a made word scores, how its slot is drawn anew, how the slots are
 * saved as text and how the queue is fed the word's kanji. The controller is reached through its
 * static pointer, which start-up has set by the time a test runs. Its word list, the "bonusWord"
 * preference and the panel have to stay in step, so tests often check more than one of them after
 * a change. Scores are also seen as labels in the static message queue.
 */
#include "engine/core/Utf.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/model/LearningList.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/language/JapaneseString.h"
#include "src/language/JapaneseWordControl.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace zvtest;
using engine::Prefs;
using zorvane::BlockPointsView;
using zorvane::GridPosition;
using zorvane::JapaneseWordControl;
using zorvane::WordBonusController;

// The round's scene after start-up, which drew the first bonus word.
class BonusWordTest : public RoundFixture {
  protected:
    static WordBonusController& Bonus() { return *WordBonusController::current; }
    // Builds the word from its text; a text that gives no word, or one without a literal, is
    // reported here by name.
    static std::shared_ptr<zorvane::JapaneseWord> Word(std::string_view literal) {
        auto word = JapaneseWordControl::CreateNewJapaneseWord(literal);
        EXPECT_TRUE(word && !word->Literal().empty()) << literal;
        return word;
    }
};

TEST_F(BonusWordTest, AMadeBonusWordScoresItsBonusAndIsReplaced) {
    ASSERT_FALSE(Bonus().bonusWords.at(0).empty()) << "drawn at start-up";
    // The drawn word is already saved, so the preference and the controller's own text agree
    // before anything is made.
    EXPECT_EQ(Prefs::GetString("bonusWord", ""), Bonus().GetBonusWordSaveString());

    // The semicolon parts the slots, so this sets two words, of which the test makes the first.
    Bonus().ManuallySetBonusWord("休日;学校");
    Bonus().blockSpriteRenderers[0]->size.y = 0;  // so the new word's block is seen growing
    const auto holiday = Word("休日");
    const int before = Score();
    EXPECT_TRUE(Bonus().ScoreMadeWord(*holiday));
    EXPECT_EQ(Score() - before, 5000);
    ASSERT_EQ(BlockPointsView::messageQueue.size(), 1u);
    EXPECT_EQ(BlockPointsView::messageQueue.front().points, 5000);
    EXPECT_EQ(BlockPointsView::messageQueue.front().gridPos, WordBonusController::bonusLabelCell);
    EXPECT_EQ(Prefs::GetInt("numberOfBonusWordsThisGame", 0), 1);
    const std::string drawn = Bonus().bonusWords.at(0);
    EXPECT_FALSE(drawn.empty());
    EXPECT_NE(drawn, "休日");
    EXPECT_EQ(Bonus().bonusWords.at(1), "学校") << "only the matching slot is replaced";
    EXPECT_EQ(Prefs::GetString("bonusWord", ""), drawn + ";学校");
    // The panel shows the new word and its block takes the word's height over 0.375 s.
    const std::vector<char32_t> characters = engine::Utf::CodePoints(drawn);
    // The word is split into code points, not bytes, so that one display text takes one whole
    // kanji. The same count picks the block's height.
    EXPECT_EQ(Bonus().bonusDisplayText[0][0]->text, engine::Utf::FromCodePoint(characters[0]));
    const float height =
        characters.size() == 2 ? WordBonusController::two_ySize : WordBonusController::three_ySize;
    // The two waits lie on either side of the 0.375 s: 0.2 s is still within the growth and 0.4 s
    // is past it.
    runner.WaitSeconds(0.2);
    EXPECT_NE(Bonus().blockSpriteRenderers[0]->size.y, height) << "still growing";
    runner.WaitSeconds(0.2);
    EXPECT_EQ(Bonus().blockSpriteRenderers[0]->size.y, height);

    // Not a bonus word any more: nothing; the next one made scores 100 more.
    EXPECT_FALSE(Bonus().ScoreMadeWord(*holiday));
    EXPECT_EQ(Score() - before, 5000);
    Bonus().ManuallySetBonusWord("休日");
    EXPECT_TRUE(Bonus().ScoreMadeWord(*holiday));
    // One bonus word had been made before this one, so it scores 5000 + 100 = 5100, which brings
    // the total to 10100.
    EXPECT_EQ(Score() - before, 5000 + 5100);
    EXPECT_EQ(Prefs::GetInt("numberOfBonusWordsThisGame", 0), 2);

    // A new game counts from nought with one word again.
    Bonus().SetNumberOfConcurrentBonusWords(2, false);
    // Two slots and two made words stand before the restart, so the single slot and the bonus of
    // 5000 below can only come from it.
    Round().RestartRound();
    EXPECT_EQ(Bonus().numConcurrentBonusWords, 1);
    EXPECT_EQ(Bonus().bonusWords.size(), 1u);
    EXPECT_EQ(Bonus().CalculateBonusScore(), 5000);
}

TEST_F(BonusWordTest, MakingTheBonusWordInTheGridScoresItsBonusBeforeTheBlocks) {
    // The order and number of labels are read from the queue below, so they must stay in it until
    // then.
    HoldLabels();
    Bonus().ManuallySetBonusWord("休日");
    Round().SpawnKanjiBlock(Index("休"), {1, 0});
    // The falling 日 completes 休日 with the 休 that already lies in the grid.
    SetQueue({"日", "木", "木"});
    Play();
    WaitForInput();
    Hold(engine::Key::Down, true);
    ASSERT_TRUE(WaitFor([] { return !BlockPointsView::messageQueue.empty(); }, 3));
    Hold(engine::Key::Down, false);
    // Three labels are expected: one for the bonus and one each for 休 and 日.
    ASSERT_TRUE(WaitFor([] { return BlockPointsView::messageQueue.size() >= 3; }, 2));
    const auto& bonus = BlockPointsView::messageQueue.front();
    EXPECT_EQ(bonus.points, 5000) << "the bonus comes before the blocks' labels";
    EXPECT_EQ(bonus.gridPos, WordBonusController::bonusLabelCell);
    EXPECT_EQ(BlockPointsView::messageQueue.size(), 3u) << "then one label per block";
    EXPECT_EQ(Prefs::GetInt("numberOfBonusWordsThisGame", 0), 1);
    EXPECT_NE(Bonus().bonusWords.at(0), "休日") << "a new word is drawn";
    // The word's blocks have left the grid along with the scoring.
    EXPECT_EQ(Round().Model().GetBlock(1, 0), nullptr);
}

TEST_F(BonusWordTest, TheSavedTextGivesOneOrTwoSlotsAndDrawsTheEmptyOnes) {
    struct Case {
        const char* saved;
        size_t slots;
        const char* first;  // empty: drawn
    };
    // A semicolon makes a second slot even when one side of it is empty, and the empty side is
    // then drawn. There are never more than two slots: four saved words give the first two places.
    const Case cases[] = {{"", 1, ""},
                          {"休日", 1, "休日"},
                          {"休日;", 2, "休日"},
                          {";休日", 2, ""},
                          {"休日;学校;日本;山川", 2, "休日"}};
    for (const Case& c : cases) {
        Prefs::SetString("bonusWord", c.saved);
        // Init reads the saved text again, so each case starts from its own preference and not
        // from the case before.
        Bonus().Init();
        ASSERT_EQ(Bonus().bonusWords.size(), c.slots) << c.saved;
        EXPECT_EQ(Bonus().numConcurrentBonusWords, static_cast<int>(c.slots)) << c.saved;
        for (const std::string& word : Bonus().bonusWords) {
            EXPECT_FALSE(word.empty()) << c.saved;
        }
        if (*c.first != '\0') {
            EXPECT_EQ(Bonus().bonusWords[0], c.first) << c.saved;
        }
        EXPECT_EQ(Bonus().secondBonusWord->activeSelf(), c.slots == 2) << c.saved;
    }
}

TEST_F(BonusWordTest, AnEmptyLearningListLeavesTheWordsAsTheyWere) {
    Bonus().ManuallySetBonusWord("休日");
    zorvane::LearningList::ClearLearningDictionary();
    // With no words to draw from, the draw must keep the old word instead of leaving an empty
    // slot, and the saved text must still match it.
    Bonus().SetNewBonusWords(false);
    EXPECT_EQ(Bonus().bonusWords, std::vector<std::string>{"休日"});
    EXPECT_EQ(Prefs::GetString("bonusWord", ""), "休日");
}

TEST_F(BonusWordTest, TheSecondWordIsNeverTheFirstNorItsReverse) {
    Bonus().SetNumberOfConcurrentBonusWords(2, true);
    ASSERT_EQ(Bonus().bonusWords.size(), 2u);
    // The first word is always one the draw just gave, so the draw meets it again and again.
    for (int i = 0; i < 60; ++i) {
        Bonus().bonusWords[0] = Bonus().bonusWords[1];
        Bonus().SetNewBonusWord(1, true);
        const std::string& first = Bonus().bonusWords[0];
        const std::string& second = Bonus().bonusWords[1];
        ASSERT_NE(second, first) << i;
        // A word with the same kanji turned round is barred as well: with 日本 in the first slot, 本日
        // may not be the second.
        ASSERT_NE(second, zorvane::JapaneseString::ReverseJapaneseString(first)) << i;
    }
}

TEST_F(BonusWordTest, TheQueueGetsTheComponentsHalfwayAndTheWholeKanjiAfterTheLifetime) {
    struct Case {
        int lifetime;
        int components;
        int whole;
    };
    // The components come at half the lifetime, with halves rounded to even: 12.5 gives 12, 13.5
    // gives 14 and 11.5 gives 12. The whole kanji come on the first spawn after the lifetime, so
    // 25 gives 26.
    for (const Case c : {Case{25, 12, 26}, Case{26, 13, 27}, Case{27, 14, 28}, Case{23, 12, 24}}) {
        Bonus().ManuallySetBonusWord("休日");
        Bonus().maxNumKanjiBeforeBonusGiven = c.lifetime;
        zorvane::KanjiQueue& queue = *Round().GetKanjiQueue();
        // The queue starts with one known entry and nothing here takes from it, so a change in its
        // count means that this call fed it.
        queue.SetIndexList({Index("木")});
        std::vector<int> grewAt;
        for (int spawn = 1; spawn <= c.whole; ++spawn) {
            const int before = queue.Count();
            // One call stands for one spawn, and the spawn's number is kept when the queue grew.
            Bonus().FeedQueue(queue);
            if (queue.Count() != before) {
                grewAt.push_back(spawn);
            }
        }
        EXPECT_EQ(grewAt, (std::vector<int>{c.components, c.whole})) << c.lifetime;
        const std::vector<int> queued = queue.ToIndexList();
        // The components went in earlier, so the last two entries are the kanji of the word
        // itself.
        const std::vector<int> tail(queued.end() - 2, queued.end());
        EXPECT_EQ(tail, (std::vector<int>{Index("休"), Index("日")})) << "whole, in order";
        EXPECT_EQ(Bonus().numKanjiSinceBonusEstabished, 0) << "a new lifetime";
    }
}

}  // namespace
