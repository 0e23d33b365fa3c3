/*
 * Drives the main scene through taps and waits to check which things in a running round open the
 * kanji detail pop-up, and what happens to the round meanwhile. The fixture's Play brings a round
 * to the point where a block falls and input is active, and the helpers turn blocks and nodes into
 * screen points for the runner to tap. Tests then compare the lexigram in the pop-up with the one
 * on the tapped object, and read BlockGridController's static state to see whether the round
 * waits, resumes or is held by a quiz. Play has to come before the helpers that reach into the
 * round, because they dereference the current controller unchecked.
 */
#include "engine/store/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/view/GridInputManager.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/RoundPresenter.h"
#include "src/quiz/QuizController.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MenuState.h"
#include "src/shell/MessageDisplay.h"
#include "src/shell/PopUp.h"
#include "src/study/DisplayCompactInfoBlockController.h"
#include "src/study/InfoBlockController.h"
#include "src/study/InfoBlockPopUp.h"
#include "src/study/model/BonusWordRows.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace zorvane;
using engine::Prefs;
using engine::Vector2;

constexpr Vector2 OUTSIDE{10, 950};  // on the dimming panel, beside the pop-up's card

// The first active node of that name under `node`.
const engine::Node* Named(const engine::Node& node, std::string_view name) {
    // Searches depth first, so a match deep inside an early child wins over a direct child that
    // comes later. An inactive child is skipped with its whole subtree.
    for (size_t i = 0; i < node.childCount(); ++i) {
        const engine::Node& child = node.GetChild(i);
        if (!child.ActiveInHierarchy()) {
            continue;
        }
        if (child.name == name) {
            return &child;
        }
        if (const engine::Node* found = Named(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// A round in play with its tutorials done: taps on what it shows open the detail pop-up.
class RoundDetailTest : public zvtest::MainSceneFixture {
  protected:
    // Set in the constructor because GoogleTest runs SetUp after it, so the fixture's SetUp
    // already finds the tutorials done.
    RoundDetailTest() { tutorialDone = true; }
    void Play() {
        Game().SetState<GamePlayState>();
        // Waits for three things in turn: a round exists, it has a block to control, and its input
        // is active. ASSERT_TRUE needs a function returning void, and on failure it leaves Play,
        // not the test that called it.
        ASSERT_TRUE(zvtest::RunUntil(runner, [] {
            BlockGridController* round = BlockGridController::current.Get();
            return round && round->ControlledBlock() && round->inputManager->isActive;
        }));
    }
    BlockGridController& Round() { return *BlockGridController::current; }
    zorvane::RoundPresenter& Views() {
        // The reference form of dynamic_cast throws std::bad_cast if the round's events go to
        // something other than a RoundPresenter.
        return dynamic_cast<zorvane::RoundPresenter&>(Round().Events());
    }
    KanjiBlockController* FallingObject() { return Views().ObjectOf(Round().ControlledBlock()); }
    InfoBlockPopUp& PopUp() { return *UI().popUps->Get<InfoBlockPopUp>("infoBlockPopUp"); }
    bool PopUpShown() { return PopUp().node().ActiveInHierarchy(); }
    std::string Shown() { return PopUp().infoBlock->japaneseLexigram.ToLiteralString(); }
    Vector2 ScreenOf(engine::Vector3 world) {
        // Projects through the camera the round's input uses and drops the depth. Screen y grows
        // downwards, so the spawn row has a small y and the bottom row a large one.
        const engine::Vector3 p = Round().inputManager->view->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Vector2 ScreenOf(const engine::Node& node) { return ScreenOf(node.position()); }
    GridPosition FallingCell() { return Round().ControlledBlock()->gridPosition; }
    // Frames until a block lies in the bottom row and another one falls.
    const KanjiBlockController* Landed() {
        const KanjiBlockController* landed = nullptr;
        zvtest::RunUntil(runner, [&] {
            for (const auto& [block, object] : Views().Blocks()) {
                // The controlled block can itself be in row 0 before it settles, so it is
                // excluded. Requiring a controlled block as well lets callers use FallingCell and
                // FallingObject straight afterwards.
                if (object && block != Round().ControlledBlock() && block->gridPosition.y == 0 &&
                    Round().ControlledBlock()) {
                    landed = object.Get();
                    return true;
                }
            }
            return false;
        });
        return landed;
    }
};

TEST_F(RoundDetailTest, TheFallingBlockTappedAboveTheSteeringZonesOpensAndTheRoundWaits) {
    Play();
    const KanjiBlockController& falling = *FallingObject();
    const Vector2 at = ScreenOf(falling.node());
    // 0.28 of the 960 pixel height is 268.8, so a tap above that y cannot be taken for steering.
    ASSERT_LT(at.y, 0.28f * 960) << "the spawn row lies in the band that steers nothing";
    // A copy of the cell, so it keeps the position from before the tap while the block itself may
    // move on.
    const GridPosition cell = FallingCell();

    runner.Tap(at);
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(Shown(), falling.GetKanjiBlock()->kanji.Literal());
    EXPECT_FALSE(BlockGridController::IsRunning());
    // Two seconds is also the wait used after closing, where the block does fall, so an unchanged
    // cell here shows that the round is halted.
    runner.WaitSeconds(2);
    EXPECT_EQ(FallingCell(), cell) << "neither moved nor fell while read";

    runner.Tap(OUTSIDE);
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(BlockGridController::IsRunning());
    runner.WaitSeconds(2);
    // Row 0 is the bottom, so falling lowers y.
    EXPECT_LT(FallingCell().y, cell.y) << "falls again";
}

// The callout of a block in the top row reaches above the grid.
TEST_F(RoundDetailTest, TheCalloutOverTheFallingBlockOpensItsKanji) {
    Play();
    KanjiBlockController& falling = *FallingObject();
    falling.View().OpenCallout();
    // Gives the callout time to open, yet is short enough for the block to be still in the top
    // row, which the next assertion makes sure of.
    runner.WaitSeconds(0.2);
    ASSERT_EQ(FallingCell().y, 7);
    const engine::Node& callout = falling.View().Callout();
    // The point lies 0.22 above the callout's own origin. It is taken from local to world space
    // first, then projected to the screen.
    runner.Tap(ScreenOf(callout.TransformPoint({0, 0.22f, 0})));
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(Shown(), falling.GetKanjiBlock()->kanji.Literal());
}

TEST_F(RoundDetailTest, InTheSwipeSchemeASettledBlockOpensWhereverItLies) {
    // Stored before Play so that the round starts with the preference in place.
    Prefs::SetInt("InputMode", 1);
    Play();
    const KanjiBlockController* landed = Landed();
    ASSERT_NE(landed, nullptr);
    const int column = FallingCell().x;

    runner.Tap(ScreenOf(landed->node()));
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(Shown(), landed->GetKanjiBlock()->kanji.Literal());
    // An unchanged column shows that the tap was not also taken as steering.
    EXPECT_EQ(FallingCell().x, column);
}

// Taps the falling-block input uses, and those of the cell picker, open nothing.
TEST_F(RoundDetailTest, TapsThatSteerDragOrPickOpenNothing) {
    Play();
    const KanjiBlockController* landed = Landed();
    ASSERT_NE(landed, nullptr);
    const Vector2 low = ScreenOf(landed->node());
    // Guards the premise of the next tap: below y 268.8 the same kind of tap that opens a block in
    // the spawn row has to steer instead.
    ASSERT_GT(low.y, 0.28f * 960) << "the bottom row lies in the steering zones";
    runner.Tap(low);
    EXPECT_FALSE(PopUpShown()) << "a tap in the steering zones steers";

    const Vector2 top = ScreenOf(FallingObject()->node());
    runner.Drag(top, {top.x + 80, top.y}, 4);
    EXPECT_FALSE(PopUpShown()) << "a drag is no tap";

    // Comes last because the open picker claims the taps that follow. The falling object is looked
    // up again for the tap, as the drag may have shifted it.
    Views().gridInputManager->Open(GridInputManager::GRID_CLICK_MODE::ONLY_OCCUPIED, "X", 1);
    runner.Tap(ScreenOf(FallingObject()->node()));
    EXPECT_FALSE(PopUpShown()) << "the picker's taps are its own";
}

TEST_F(RoundDetailTest, TheMessageCardAndABonusWordOpenTheirItems) {
    Play();
    // Waits for the card to hold a lexigram and to be almost fully opaque, so the tap does not
    // land during the fade.
    ASSERT_TRUE(zvtest::RunUntil(runner, [] {
        return MessageDisplay::instance && !MessageDisplay::instance->shownLexigram.IsNull() &&
               MessageDisplay::instance->cardGroup->alpha > 0.99f;
    }));
    // Read before the tap, so the pop-up is compared with what the card showed at that moment.
    const std::string card = MessageDisplay::instance->shownLexigram.ToLiteralString();
    runner.Tap(*MessageDisplay::instance->displayInfoBlock);
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(Shown(), card);
    runner.Tap(OUTSIDE);
    ASSERT_FALSE(PopUpShown());

    const WordBonusController& bonus = *WordBonusController::current;
    ASSERT_FALSE(bonus.bonusWords.empty());
    // Builds the expected lexigram from the first bonus word alone, matching the sprite at index 0
    // that is tapped below.
    const auto words = BonusWordRows::Of({bonus.bonusWords[0]}, 1);
    ASSERT_FALSE(words.empty());
    runner.Tap(ScreenOf(bonus.blockSpriteRenderers[0]->node()));
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(Shown(), words.front().lexigram.ToLiteralString());
    EXPECT_FALSE(BlockGridController::IsRunning());
}

TEST_F(RoundDetailTest, PracticeHandsTheWaitingRoundToTheFocusedQuiz) {
    Play();
    runner.Tap(ScreenOf(FallingObject()->node()));
    ASSERT_TRUE(PopUpShown());
    const engine::Node* practice = Named(PopUp().node(), "FocusedLearningQuiz");
    ASSERT_NE(practice, nullptr);
    runner.Tap(*practice);
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(BlockGridController::IsQuizOpen());
    EXPECT_FALSE(BlockGridController::IsRunning());
    // Closing the pop-up would otherwise let the round run on, so the state is checked again after
    // a second.
    runner.WaitSeconds(1);
    EXPECT_FALSE(BlockGridController::IsRunning()) << "the quiz holds the round";
}

TEST_F(RoundDetailTest, PracticeFromTheMenuPlaysOnUnderTheQuiz) {
    runner.WaitSeconds(1.5);
    ASSERT_TRUE(Game().IsIn<MenuState>());
    InfoBlockPopUp::ShowKanji(12);
    ASSERT_TRUE(PopUpShown());
    // Called directly instead of through a tap on the button. From the menu it has to enter the
    // play state as well as open the quiz.
    PopUp().infoBlock->StartFocusedLearningQuiz();
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(Game().IsIn<GamePlayState>());
    EXPECT_TRUE(BlockGridController::IsQuizOpen());
    runner.WaitSeconds(2);
    EXPECT_FALSE(BlockGridController::IsRunning()) << "the zoom's end starts no round under it";

    // The quiz from above is still open. This time the pop-up stays up, whereas the accepted start
    // before closed it.
    InfoBlockPopUp::ShowKanji(12);
    PopUp().infoBlock->StartFocusedLearningQuiz();
    EXPECT_TRUE(PopUpShown()) << "a quiz over a quiz is declined";
}

// The in-game card's quiz button: the just-made quiz only for what the round made last.
TEST_F(RoundDetailTest, TheCardsQuizButtonQuizzesWhatWasJustMadeElseTheItem) {
    Play();
    engine::Node& node = runner.scene().CreateNode("Card");
    node.SetActive(false);
    auto& card = node.AddComponent<DisplayCompactInfoBlockController>();
    card.button_SpecificQuiz = node.CreateChild("SpecificQuiz");
    card.button_History = node.CreateChild("History");
    // A reference to the round's own record, so the assignments below make the round believe it
    // has just made 明 out of 日 and 月.
    LastMade& made = Round().Value().lastMade;
    made.lastMadeLexigram = JapaneseLexigram(Kanji("明"));
    made.constituentsOfLastMade = KanjiHand(std::vector<Kanji>{Kanji("日"), Kanji("月")});
    made.constituentComponentCount = {1, 1};
    using Style = QuizController::QUIZ_STYLE;
    const struct {
        const char* shown;
        Style style;
    } cases[] = {{"明", Style::SPECIFIC_JUSTMADE}, {"日", Style::SPECIFIC}};
    for (const auto& c : cases) {
        card.japaneseLexigram = JapaneseLexigram(Kanji(c.shown));
        card.OpenSpecificQuiz();
        ASSERT_TRUE(BlockGridController::IsQuizOpen()) << c.shown;
        engine::Node& quiz = BlockGridController::QuizParent()->GetChild(0);
        EXPECT_EQ(quiz.GetComponent<QuizController>()->quizStyle, c.style) << c.shown;
        // Removes the quiz and lets a frame pass, so that child 0 in the next case is that case's
        // own quiz.
        engine::Destroy(quiz);
        runner.Wait();
    }
}

}  // namespace
