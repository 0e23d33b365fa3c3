/*
 * Plays short scripted rounds and checks what merges and word clears do to the grid, score, combo
 * and on-screen feedback. A test may lay out blocks with `Place`, fixes the coming ones with
 * `SetQueue`, calls `Play`, then steps the runner through `DropInto` and `WaitFor` until the state
 * or count it needs appears. Meanwhile a callback after each frame feeds a `FeedbackWatch`, which
 * keeps the labels and combo texts with the time they appeared. Model and score can be read at
 * once, but points labels are shown one after another, so they are compared after the static
 * `messageQueue` has run empty or enough time has passed.
 */
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiHand.h"
#include "src/shell/ColorManager.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace zvtest;
using engine::Key;
using engine::Prefs;
using zorvane::BlockPointsView;
using zorvane::GridPosition;
using zorvane::KanjiBlockController;
using zorvane::KanjiHand;

// Must agree with the runner's step, because time moves on in whole frames: the limit 1.25 + 2 *
// FRAME below allows about 1.267 s.
constexpr double FRAME = 1.0 / 120;

// Tests use this to check their premise first, so that a changed dictionary fails there and not in
// a puzzling score further down.
bool IsWord(std::string_view literal) {
    return zorvane::JapaneseWordControl::CreateNewJapaneseWord(literal) != nullptr;
}

// The points labels and combo texts the feedback views show, as they first appear.
class FeedbackWatch {
  public:
    struct Shown {
        std::string text;
        double time;
    };
    // Runs after every frame and must record a node once, though it finds it again in each later
    // frame. Identity goes through the `Ref`s in `seen`: a destroyed node's `Ref` is empty, so a
    // new label that happens to get the same address still counts as new.
    void Look(engine::Node& feedback) {
        for (size_t i = 0; i < feedback.childCount(); ++i) {
            engine::Node& child = feedback.GetChild(i);
            const bool known = std::any_of(seen.begin(), seen.end(),
                                           [&](const auto& node) { return node.Get() == &child; });
            if (known || (child.name != "PointsLabel" && child.name != "ComboText")) {
                continue;
            }
            // Marked as seen before its text is looked up, so a label without a `Text` is passed
            // over for good and not tried again.
            seen.emplace_back(child);
            const std::vector<engine::Text*> texts = child.GetComponentsInChildren<engine::Text>();
            if (!texts.empty()) {
                (child.name == "PointsLabel" ? labels : combos)
                    .push_back({texts.front()->text, engine::Time::time});
            }
        }
    }
    // The label text has to begin with a number, otherwise `std::stoi` throws and the test fails.
    std::vector<int> Points() const {
        std::vector<int> points;
        for (const Shown& label : labels) {
            points.push_back(std::stoi(label.text));
        }
        return points;
    }
    std::vector<std::string> Combos() const {
        std::vector<std::string> texts;
        for (const Shown& combo : combos) {
            texts.push_back(combo.text);
        }
        return texts;
    }
    std::vector<Shown> labels;
    std::vector<Shown> combos;

  private:
    std::vector<engine::Ref<engine::Node>> seen;
};

class MergeAndClearTest : public RoundFixture {
  protected:
    // The base fixture sets up first, then the watching begins. The node is looked up by path in
    // each frame, so no pointer to it is kept across frames.
    void SetUp() override {
        RoundFixture::SetUp();
        watching = engine::Subscription(
            runner.OnAfterFrame, [this](int) { feedback.Look(runner.NodeAt("Grid/Feedback")); });
    }
    // Every label queued so far has been shown.
    bool LabelsShown() {
        return WaitFor([] { return BlockPointsView::messageQueue.empty(); }, 3);
    }
    // Uses EXPECT because ASSERT needs a function returning void. On a timeout the points
    // collected so far are still returned, and the comparison then shows which are lacking.
    std::vector<int> LabelPoints() {
        EXPECT_TRUE(LabelsShown());
        return feedback.Points();
    }
    // Goes from cell to model block to view. Null when no view is registered for what the cell
    // holds, so a controller needed after a merge or clear has to be fetched before it.
    KanjiBlockController* At(GridPosition cell) {
        const zorvane::KanjiBlockPtr block = Round().Model().GetBlock(cell.x, cell.y);
        const auto found = Views().Blocks().find(block);
        return found == Views().Blocks().end() ? nullptr : found->second.Get();
    }
    // Blocks of a crafted grid, each as a round would have them.
    void Place(std::initializer_list<std::pair<std::string_view, GridPosition>> cells) {
        for (const auto& [literal, cell] : cells) {
            Round().SpawnKanjiBlock(Index(literal), cell);
        }
    }
    static int Made() { return Prefs::GetInt("NumKanjiMadeThisGame", 0); }
    FeedbackWatch feedback;
    // Declared after `feedback` and therefore destroyed before it, as its callback writes there.
    engine::Subscription watching;
};

// The round as a player makes it: 亻 and 木 merge into 休, then 日 beside it spells 休日.
TEST_F(MergeAndClearTest, AComponentPairMergesThenTheKanjiSpellsAWordThatClears) {
    ASSERT_TRUE(KanjiHand("休日").MatchToKanji().empty()) << "休 and 日 make no kanji";
    ASSERT_TRUE(IsWord("休日"));
    SetQueue({"亻", "木", "日", "月", "林"});
    Play();
    DropInto(0);
    // Each landing adds 8 here: 8 now, 16 after 木, and later 316 + 8 = 324 for 日. The merge's 300
    // is thus seen apart from the landings.
    EXPECT_EQ(Score(), 8);
    WaitForSpawn(2);

    // 木 lands beside 亻: one merge, found in the first check after the landing.
    DropInto(1);
    EXPECT_EQ(Score(), 16);
    // Fetched before the merge, since the model then empties (1,0) and `At` would find nothing.
    // The `Ref` tells later whether the object still exists, which a bare pointer can't.
    KanjiBlockController* absorbed = At({1, 0});
    ASSERT_NE(absorbed, nullptr);
    const engine::Ref<KanjiBlockController> absorbedRef(absorbed);
    ASSERT_TRUE(WaitFor([] { return Made() == 1; }, 1));
    const double merged = engine::Time::time;
    EXPECT_EQ(Score(), 316);
    EXPECT_EQ(Round().Value().comboCounter, 2);
    ASSERT_EQ(BlockPointsView::messageQueue.size(), 1u) << "shown from the next frame";
    EXPECT_EQ(BlockPointsView::messageQueue.front().points, 300);
    EXPECT_EQ(BlockPointsView::messageQueue.front().gridPos, (GridPosition{0, 0}));
    EXPECT_EQ(Round().Model().GetBlock(1, 0), nullptr) << "the absorbed block leaves at once";
    EXPECT_EQ(Round().BlockCount(), 1u);
    EXPECT_TRUE(absorbedRef) << "its object stays for its animation";
    KanjiBlockController* mother = At({0, 0});
    ASSERT_NE(mother, nullptr);
    EXPECT_EQ(mother->GetKanjiBlock()->kanji.Literal(), "休");
    EXPECT_EQ(mother->GetKanjiBlock()->GetComponentCount(), 2);
    EXPECT_EQ(Round().Value().lastMade.lastMadeLexigram.IsNull(), true) << "set on completion";
    EXPECT_EQ(Round().State(), State::WAITING);

    // The merge is scored at once but finished after 1.25 s in WAITING. `lastMade` is still null
    // before this point and holds 休 after it.
    ASSERT_TRUE(WaitFor([] { return Round().State() != State::WAITING; }, 2));
    const double completed = engine::Time::time - merged;
    EXPECT_GE(completed, 1.25);
    EXPECT_LE(completed, 1.25 + 2 * FRAME);
    EXPECT_EQ(Round().State(), State::SETTLE_AFTER_KANJI);
    runner.Wait(1);
    EXPECT_EQ(feedback.Combos(), std::vector<std::string>{"2 COMBO!"});
    EXPECT_EQ(feedback.Points(), std::vector<int>{300});
    EXPECT_EQ(mother->View().Literal().text, "休");
    EXPECT_EQ(mother->View().GetColor(), zorvane::ColorManager::GetGramColor(2));
    EXPECT_EQ(mother->node().localScale.x, zorvane::KanjiBlockView::m);
    EXPECT_TRUE(mother->View().Callout().activeSelf()) << "the new kanji's meaning";
    EXPECT_EQ(Round().Value().lastMade.lastMadeLexigram.ToLiteralString(), "休");
    EXPECT_EQ(Round().Value().lastMade.constituentsOfLastMade.GetKanjiList().size(), 2u);
    EXPECT_EQ(Round().Value().lastMade.constituentComponentCount, (std::vector<int>{1, 1}));
    EXPECT_EQ(Round().Value().limitMeter.orderedListOfCompositeBlocks.size(), 1u);
    EXPECT_FALSE(BlockGridController::IsQuizOpen()) << "quizzes are off";

    // The absorbed block goes invisible first and only then, with its particles, away.
    ASSERT_TRUE(absorbedRef);
    zorvane::KanjiBlockView* vanishing = &absorbedRef->View();
    // The order inside the condition matters: `vanishing` is a bare pointer and may be followed
    // only while `absorbedRef` is still set. The next line then tells which of the two ended the
    // wait.
    ASSERT_TRUE(WaitFor([&] { return !absorbedRef || vanishing->IsReadyToDestroy(); }, 1));
    ASSERT_TRUE(absorbedRef) << "destroyed before its fade ended";
    EXPECT_EQ(absorbedRef->node().GetChild(0).GetComponent<engine::Sprite>()->color.a, 0);
    EXPECT_TRUE(vanishing->AreAnyParticlesAlive());
    ASSERT_TRUE(WaitFor([&] { return !absorbedRef; }, 2));
    EXPECT_EQ(Made(), 1);
    WaitForSpawn(2);

    // 日 lands beside 休: the word and no neighbour clear, at combo 2 × 2.
    DropInto(1);
    EXPECT_EQ(Score(), 324);
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::SETTLE_AFTER_WORDS; }, 1));
    const double settling = engine::Time::time;
    // 324 + 450 + 750 = 1524, the two amounts being the labels of the word's two blocks, checked
    // below once they have been shown.
    EXPECT_EQ(Score(), 1524);
    EXPECT_EQ(Prefs::GetInt("NumWordsMadeThisGame", 0), 1);
    EXPECT_TRUE(Round().Value().limitMeter.orderedListOfCompositeBlocks.empty())
        << "the meter is back to 0";
    EXPECT_EQ(Round().Value().limitMeter.limitMeterHeight, 0);
    EXPECT_EQ(Round().Value().lastMade.lastMadeLexigram.ToLiteralString(), "休日");
    // 休 counts with the two components it was merged from and 日 with one, hence {2, 1}, where the
    // merge itself had {1, 1}.
    EXPECT_EQ(Round().Value().lastMade.constituentComponentCount, (std::vector<int>{2, 1}));
    EXPECT_EQ(Round().Model().GetBlock(0, 0), nullptr);
    ASSERT_TRUE(WaitFor([] { return Round().State() != State::SETTLE_AFTER_WORDS; }, 2));
    EXPECT_GE(engine::Time::time - settling, 1.05) << "the grid rests before it settles";
    EXPECT_EQ(feedback.Points(), (std::vector<int>{300, 450, 750}));
    ASSERT_EQ(feedback.labels.size(), 3u);
    EXPECT_GT(feedback.labels[2].time - feedback.labels[1].time, 0.15);
    EXPECT_EQ(feedback.Combos(), (std::vector<std::string>{"2 COMBO!", "4 COMBO!"}));
    EXPECT_EQ(Prefs::GetInt("biggestCombo", 0), 4);
    WaitForSpawn(1);
    EXPECT_GE(Prefs::GetInt("totalScore", 0), 1524);
    EXPECT_GE(Prefs::GetInt("highScore", 0), 1524);
}

// The second merge of one spawn cycle counts the cycle twice: 召 made first, then 沼 from it
// and the block that settled beside it.
TEST_F(MergeAndClearTest, AMergeInTheSecondCheckCycleCountsTheCycleInItsCombo) {
    // The stacked pair has to give exactly one kanji and no word in either direction, or the first
    // check would do something other than make 召.
    const std::vector<zorvane::Kanji> summon = KanjiHand("口刀").MatchToKanji();
    ASSERT_EQ(summon.size(), 1u);
    ASSERT_EQ(summon[0].Literal(), "召");
    ASSERT_FALSE(IsWord("口刀") || IsWord("刀口"));
    Prefs::SetInt("numWordsToNextLevel", 0);  // kanji first
    Prefs::SetInt("numKanjiToNextLevel", 1000);
    Place({{"口", {3, 0}}, {"刀", {3, 1}}});
    SetQueue({"氵", "月", "月"});
    Play();
    // 氵 is still up in column 2 when the pair merges, and settles beside 召 after.
    Round().SetState(State::SET_STATE_ORDER);
    ASSERT_TRUE(WaitFor([] { return Made() == 2; }, 5))
        << Round().Model().ToString() << testing::PrintToString(feedback.Points());
    // The first merge scores 300, as a lone merge does in the test above. The second comes in
    // iteration 2 and brings 2800, and the combo ends at 6 where the lone merge left it at 2.
    EXPECT_EQ(LabelPoints(), (std::vector<int>{300, 2800}));
    EXPECT_EQ(Round().Value().comboCounter, 6);
    EXPECT_EQ(Round().Value().iterationCount, 2);
    // 沼 stands in the cell where 氵 settled, not in that of 召. Its three components are one from 氵
    // and two from 召.
    const zorvane::KanjiBlockPtr swamp = Round().Model().GetBlock(2, 0);
    ASSERT_NE(swamp, nullptr);
    EXPECT_EQ(swamp->kanji.Literal(), "沼");
    EXPECT_EQ(swamp->GetComponentCount(), 3);
    WaitForSpawn(2);
}

// A two-kanji word with three neighbours: five blocks, each scoring more than the last.
TEST_F(MergeAndClearTest, AWordClearsItsNeighboursAndScoresEachBlockHigherThanTheLast) {
    ASSERT_TRUE(IsWord("休日"));
    // The word lies in (0,0) and (1,0), with 亻 and 氵 above it and 扌 to its right: 2 + 3 = 5
    // blocks. The falling 月 goes to column 4, which touches none of them.
    Place({{"休", {0, 0}}, {"日", {1, 0}}, {"亻", {0, 1}}, {"氵", {1, 1}}, {"扌", {2, 0}}});
    SetQueue({"月", "月", "月"});
    Play();
    const engine::Ref<KanjiBlockController> neighbour(At({2, 0}));
    DropInto(4);
    // Taken after the landing, so its points are left out and the difference is the five labels
    // alone: 950 + 1450 + 1950 + 2450 + 2950 = 9750.
    const int landed = Score();
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::SETTLE_AFTER_WORDS; }, 2));
    EXPECT_EQ(LabelPoints(), (std::vector<int>{950, 1450, 1950, 2450, 2950}));
    EXPECT_EQ(Score() - landed, 9750);
    EXPECT_EQ(feedback.Combos(), std::vector<std::string>{"10 COMBO!"});
    EXPECT_EQ(Round().Model().GetAllKanjiBlocks().size(), 1u) << "only the falling block stays";
    ASSERT_TRUE(WaitFor([&] { return !neighbour; }, 3)) << "a neighbour's object goes too";
}

// A powered block in a clear stays for its power-up and still scores; merged, it passes its
// power-up and look to the made block.
TEST_F(MergeAndClearTest, PoweredBlocksStayInAClearAndPassTheirPowerUpOnInAMerge) {
    // The falling 亻 lands in column 4 right beside the 亻 at (3,0), so these two must not merge
    // with each other.
    ASSERT_TRUE(KanjiHand("亻亻").MatchToKanji().empty());
    Place({{"休", {0, 0}}, {"日", {1, 0}}, {"亻", {3, 0}}, {"木", {3, 1}}});
    Round().SetPowered(At({1, 0})->GetKanjiBlock(), true);
    Round().SetPowered(At({3, 1})->GetKanjiBlock(), true);
    SetQueue({"亻", "月", "月"});
    Play();
    DropInto(4);
    ASSERT_TRUE(WaitFor([] { return Made() == 1; }, 5)) << Round().Model().ToString();
    const auto& pending = Round().Value().powerupActions.poweredUpBlocksToActivate;
    // Both power-ups wait in the order they arose, the word's before the merge's. The second keeps
    // 木 as its kanji, but its location is the made 休, because the 木 block was absorbed.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].powerupKanji.Literal(), "日");
    EXPECT_EQ(pending[0].locationBlock->gridPosition, (GridPosition{1, 0}));
    EXPECT_EQ(pending[1].powerupKanji.Literal(), "木");
    EXPECT_EQ(pending[1].locationBlock->kanji.Literal(), "休");
    EXPECT_NE(Round().Model().GetBlock(1, 0), nullptr) << "the powered word block stays";
    EXPECT_EQ(Round().Model().GetBlock(0, 0), nullptr);
    EXPECT_EQ(LabelPoints().size(), 3u) << "both word blocks and the merge score";
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::SETTLE_AFTER_KANJI; }, 2));
    EXPECT_TRUE(At({3, 0})->GetKanjiBlock()->isPoweredUp) << "the made block takes the look";
}

// The falling block itself cleared with nothing near its last cell: the focus is empty and
// the round goes on.
TEST_F(MergeAndClearTest, AClearedFallingBlockLeavesNoFocusBehind) {
    ASSERT_TRUE(IsWord("休日"));
    Place({{"休", {1, 0}}});
    SetQueue({"日", "月", "月"});
    Play();
    DropInto(1);  // 日 on 休 spells 休日 upwards
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::SETTLE_AFTER_WORDS; }, 2));
    EXPECT_EQ(Prefs::GetInt("NumWordsMadeThisGame", 0), 1);
    // The cleared block was the controlled one, so the round must let go of it here and take the
    // next, 月, as its focus at the spawn.
    EXPECT_EQ(Round().ControlledBlock(), nullptr);
    WaitForSpawn(1);
    EXPECT_EQ(Round().ControlledBlock()->kanji.Literal(), "月");
}

}  // namespace
