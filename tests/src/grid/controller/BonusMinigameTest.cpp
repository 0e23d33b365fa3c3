#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "src/quiz/BonusMinigameController.h"
#include "src/quiz/Kanji2048Controller.h"
#include "src/quiz/PageStrip.h"
#include "src/quiz/QuizletButtonView.h"
#include "src/quiz/QuizletController.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace zvtest;
using zorvane::BonusMinigameController;
using zorvane::QuizletController;

// The minigame over a round in play, opened as a lower break opens it, its follow-ups counted.
class BonusMinigameTest : public RoundFixture {
  protected:
    void SetUp() override {
        RoundFixture::SetUp();
        Play();
        Open();
    }
    // The board starts again on a stuck board of sixteen composites, so its roulette runs.
    void Open() {
        BlockGridController::StartBonusMinigame(
            0, [this] { followUps.push_back("bomb"); }, [this] { followUps.push_back("no bomb"); },
            &Round());
        zorvane::Kanji2048Controller& board = *Bonus().board;
        board.node().SetActive(false);
        board.startBoard.ClearGrid();
        for (int cell = 0; cell < 16; ++cell) {
            auto tile = std::make_shared<zorvane::MatchData>(Make(cell % 2 ? "森" : "品"));
            tile->numComps = 3;
            board.startBoard.Add(tile, cell % 4, cell / 4);
        }
        board.node().SetActive(true);
        runner.Wait(1);
    }
    static engine::Node& Parent() { return *BlockGridController::QuizParent(); }
    BonusMinigameController& Bonus() {
        return *Parent().GetChild(0).GetComponent<BonusMinigameController>();
    }
    // One round of the card answered right or wrong, once the card asks it.
    void Answer(QuizletController& card, bool right) {
        ASSERT_TRUE(WaitFor([&] { return !card.CorrectToggles().empty(); }));
        const std::vector<int> correct = card.CorrectToggles();
        int pressed = correct.front();
        for (int i = 0; !right && i < static_cast<int>(card.togs.size()); ++i) {
            if (card.togs[static_cast<size_t>(i)]->IsInteractable() &&
                std::find(correct.begin(), correct.end(), i) == correct.end()) {
                pressed = i;
                break;
            }
        }
        ASSERT_TRUE(right || pressed != correct.front()) << "a wrong answer to press";
        runner.Tap(card.togs[static_cast<size_t>(pressed)]->node());
    }
    void AnswerStage(QuizletController& card, int right) {
        for (int round = 0; round < 5; ++round) {
            Answer(card, round < right);
        }
    }
    bool Revealed(const char* slot) {
        return Parent()
            .GetChild(0)
            .Find(std::string("BonusCard/Rewards/") + slot + "/Revealed")
            ->activeSelf();
    }
    bool WaitForPage(int page) {
        return WaitFor(
            [&] { return Bonus().strip->childIndex == page && !Bonus().strip->IsSliding(); }, 15);
    }
    std::vector<std::string> followUps;
};

// Five of five in a stage pays its reward and moves on; the bomb comes with five of five words,
// after the completion, once.
TEST_F(BonusMinigameTest, EachStagePaysItsRewardAndTheEndRunsOneFollowUp) {
    struct Case {
        int meaningRight;
        int wordRight;  // -1: the word stage is never reached
        const char* followUp;
    };
    for (const Case c : {Case{5, 5, "bomb"}, Case{5, 4, "no bomb"}, Case{4, -1, "no bomb"}}) {
        if (Parent().childCount() == 0) {
            Open();
        }
        followUps.clear();
        BonusMinigameController& bonus = Bonus();
        ASSERT_TRUE(WaitForPage(BonusMinigameController::matchQuizIndex));
        EXPECT_TRUE(Revealed("BlockReward")) << "the board's roulette pays the block";
        const std::string focused = bonus.rounds.focusedKanji.Literal();
        EXPECT_TRUE(focused == "森" || focused == "品") << focused;
        AnswerStage(*bonus.meaningCard, c.meaningRight);
        if (c.wordRight >= 0) {
            ASSERT_TRUE(WaitForPage(BonusMinigameController::wordQuizIndex));
            EXPECT_TRUE(Revealed("PowerupReward"));
            AnswerStage(*bonus.wordCard, c.wordRight);
        }
        EXPECT_FALSE(BlockGridController::IsRunning());
        ASSERT_TRUE(WaitFor([] { return Parent().childCount() == 0; }, 5)) << c.meaningRight;
        EXPECT_EQ(followUps, std::vector<std::string>{c.followUp});
        EXPECT_TRUE(BlockGridController::IsRunning());
        runner.WaitSeconds(1);
        EXPECT_EQ(followUps.size(), 1u) << "one follow-up";
    }
}

// The close button during the last wait, pressed twice, still ends the minigame once.
TEST_F(BonusMinigameTest, ClosingDuringTheEndingWaitEndsItOnce) {
    ASSERT_TRUE(WaitForPage(BonusMinigameController::matchQuizIndex));
    Answer(*Bonus().meaningCard, true);
    engine::Node& close = *Parent().GetChild(0).Find("BonusCard/CloseButton");
    runner.Tap(close);
    runner.Tap(close);
    ASSERT_TRUE(WaitFor([] { return Parent().childCount() == 0; }, 5));
    runner.WaitSeconds(2);
    EXPECT_EQ(followUps, std::vector<std::string>{"no bomb"});
}

}  // namespace
