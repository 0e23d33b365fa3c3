/*
 * Checks how pop-ups open and close over the main scene, and how the theme reaches them. A pop-up
 * is opened by a tap, through PopUps or by its controller, and is closed by its button, the back
 * key or a touch beginning outside it; the tests then read the dim panel, the active pop-up, the
 * canvas order and the stored preferences. Some ways of closing lead on to another pop-up or back
 * into play. The derived fixtures differ in the flags they set before the base SetUp writes the
 * first preferences.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "src/grid/view/GridItemView.h"
#include "src/grid/view/GridView.h"
#include "src/shell/CameraManager.h"
#include "src/shell/GameOverState.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/GlossaryController.h"
#include "src/shell/InGameUI.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUp.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/ThemeManager.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

namespace {

using namespace zorvane;
using engine::Key;
using engine::Prefs;

// Waits 1.5 s after the scene is built, so the menu has settled before the first tap. Stays at the
// menu with the tutorial not done, unless a derived class says otherwise.
class PopUpFrame : public zvtest::MainSceneFixture {
  protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        runner.WaitSeconds(1.5);
    }
    engine::Node& Stats() { return Card("playerStatsPopUp"); }
    // Finds a card by name whether it is open or closed. The name must be one that has a card, as
    // the result is dereferenced unchecked; the theme test, which goes through the whole list of
    // names, checks for null itself.
    static engine::Node& Card(std::string_view name) { return *UI().popUps->Find(name); }
    void OpenStats() {
        runner.Tap(zvtest::STATS_BUTTON);
        ASSERT_TRUE(Stats().ActiveInHierarchy());
    }
    // A point in screen pixels near the window's corner, clear of the cards that the tests open.
    engine::Vector2 Outside() { return {20, 20}; }
    // Worked out at the time of the call from the card's present place, so it is right only while
    // the card is laid out.
    engine::Vector2 Inside() { return runner.ScreenRect(zvtest::STATS_POPUP).Center(); }
};

TEST_F(PopUpFrame, TheStatsButtonOpensItsPopUpOverTheDimPanelAndTurnsOver) {
    OpenStats();
    EXPECT_NE(Event("PlayerStatsPopupOpened"), nullptr);
    EXPECT_TRUE(UI().panel->activeSelf());
    EXPECT_EQ(UI().activePopUp, &Stats());
    // An open pop-up lifts the canvas from order 20 to 100, and closing it must bring back 20.
    EXPECT_EQ(UI().canvas->sortingOrder, 100);
    // The button's background turns over in the next frame, not in the tap itself; the same holds
    // for turning back after the close.
    runner.Wait();
    EXPECT_EQ(runner.NodeAt(zvtest::STATS_BUTTON).Find("BG")->localEulerAngles.x, 180);
    runner.Tap(*Stats().Find("CloseButton"));
    EXPECT_FALSE(Stats().ActiveInHierarchy());
    EXPECT_FALSE(UI().panel->activeSelf());
    EXPECT_EQ(UI().canvas->sortingOrder, 20);
    runner.Wait();
    EXPECT_EQ(runner.NodeAt(zvtest::STATS_BUTTON).Find("BG")->localEulerAngles.x, 0);
}

TEST_F(PopUpFrame, TheBackKeyClosesOverlaysThenThePopUpThenQuits) {
    engine::Node& overlay = runner.scene().CreateNode("Overlay");
    // Being in this list is what makes the back key treat the node as an overlay. One press closes
    // one layer: first the overlay, then the pop-up, and with nothing left open the third asks to
    // quit.
    Game().OverlayCanvasMenus.emplace_back(overlay);
    OpenStats();
    runner.Key(Key::Escape);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_TRUE(Stats().ActiveInHierarchy());
    runner.Key(Key::Escape);
    EXPECT_FALSE(Stats().ActiveInHierarchy());
    EXPECT_EQ(UI().canvas->sortingOrder, 20);
    EXPECT_FALSE(engine::FrameLoop::IsQuitRequested());
    runner.Key(Key::Escape);
    EXPECT_TRUE(engine::FrameLoop::IsQuitRequested());
}

// Play is left by the back key whatever the tutorial's progress; at game over the pop-up's
// own buttons lead on.
TEST_F(PopUpFrame, TheBackKeyLeavesPlayAlsoMidTutorialAndDoesNothingAtGameOver) {
    // This fixture leaves the tutorial flags at 0, so the round starts with the tutorial still
    // ahead.
    Game().SetState<GamePlayState>();
    runner.Key(Key::Escape);
    EXPECT_TRUE(Game().IsIn<MenuState>());

    // The same key must now change nothing: neither the state nor the card may go, and no quit may
    // be asked for, though at the menu with nothing open the key does ask for it.
    Game().SetState<GameOverState>();
    runner.Wait();
    EXPECT_TRUE(Card("gameOverPopUp").ActiveInHierarchy());
    runner.Key(Key::Escape);
    EXPECT_TRUE(Game().IsIn<GameOverState>());
    EXPECT_TRUE(Card("gameOverPopUp").ActiveInHierarchy());
    EXPECT_FALSE(engine::FrameLoop::IsQuitRequested());
}

TEST_F(PopUpFrame, ATouchBeginningOutsideClosesThePopUpWithoutAnsweringTheSpeedQuestion) {
    OpenStats();
    runner.Tap(Inside());
    EXPECT_TRUE(Stats().ActiveInHierarchy());
    // What counts is where the touch begins. This one ends outside but starts on the card, so it
    // is no outside touch.
    runner.Drag(Inside(), Outside());
    EXPECT_TRUE(Stats().ActiveInHierarchy()) << "a drag from inside keeps it";

    engine::Node& message = runner.scene().CreateNode("Message");
    // A shown message in this list takes precedence over an outside touch. Below it is hidden but
    // stays in the list, which shows that its being active decides, not its being listed.
    UI().overlayMessageObjects.emplace_back(message);
    runner.Tap(Outside());
    EXPECT_TRUE(Stats().ActiveInHierarchy()) << "an overlay message holds it";
    message.SetActive(false);

    runner.Tap(Outside());
    EXPECT_FALSE(Stats().ActiveInHierarchy());
    EXPECT_FALSE(UI().panel->activeSelf());
    EXPECT_EQ(UI().activePopUp, nullptr);
    // The outside close of this pop-up must leave the speed question alone: the preference still
    // reads 0 and no event has been sent.
    EXPECT_EQ(Prefs::GetInt("HasSpeedChooserBeenSelected", 0), 0);
    EXPECT_EQ(Event("SetAskLater_SpeedChooser_clickedOutside"), nullptr);
}

TEST_F(PopUpFrame, AnOutsideTouchPutsOffTheSpeedQuestionOnlyOnItsOwnPopUp) {
    // Opened directly by name. Closing it by an outside touch counts as an answer put off, so the
    // preference becomes 1 and the event is sent, unlike with the statistics pop-up above.
    PopUps::Open("speedChooserPopUp");
    runner.Tap(Outside());
    EXPECT_FALSE(Card("speedChooserPopUp").ActiveInHierarchy());
    EXPECT_EQ(Prefs::GetInt("HasSpeedChooserBeenSelected", 0), 1);
    EXPECT_NE(Event("SetAskLater_SpeedChooser_clickedOutside"), nullptr);
}

// In play after the tutorial: the round's back button shows and answers.
class PopUpInPlay : public PopUpFrame {
  protected:
    PopUpInPlay() { tutorialDone = true; }
};

TEST_F(PopUpInPlay, AnOutsideTapOnTheBackButtonOnlyClosesThePopUp) {
    runner.Tap(zvtest::CONTINUE);
    runner.WaitSeconds(1.5);
    PopUps::Open("playerStatsPopUp");
    ASSERT_TRUE(Stats().ActiveInHierarchy());
    // The test makes sense only if the button's centre is not covered by the card; otherwise the
    // tap would fall inside the pop-up and not close it.
    ASSERT_FALSE(runner.ScreenRect(zvtest::STATS_POPUP)
                     .Contains(runner.ScreenRect(zvtest::BACK_BUTTON).Center()));
    // Tapped as a point on the screen, where the pop-up and the button both could answer. The
    // closing must use the touch up, so the round is still in play and a second tap is needed to
    // leave it.
    runner.Tap(runner.ScreenRect(zvtest::BACK_BUTTON).Center());
    EXPECT_FALSE(Stats().ActiveInHierarchy());
    EXPECT_TRUE(Game().IsIn<GamePlayState>()) << "the closing tap went on to the back button";
    runner.Tap(zvtest::BACK_BUTTON);
    EXPECT_TRUE(Game().IsIn<MenuState>()) << "the next tap is the button's";
}

// A first start: the language pop-up is open.
class FirstStartPopUps : public PopUpFrame {
  protected:
    // With this off, the base SetUp does not write the preference for the language choice, so the
    // program starts as on a first run.
    FirstStartPopUps() { languageChosen = false; }
};

TEST_F(FirstStartPopUps, ClosingTheFirstLanguageChoiceOutsideOpensTheSpeedChooser) {
    PopUps::Open("localizationPopUp");
    EXPECT_EQ(UI().canvas->sortingOrder, 20) << "the language pop-up keeps the canvas order";
    runner.Tap(Outside());
    EXPECT_EQ(Prefs::GetInt("HasInitialLanguageBeenSelected", 0), 1);
    // The speed chooser does not open within the closing tap but shortly after it, so it is looked
    // for twice: not there yet, then there 0.1 s later.
    EXPECT_FALSE(Card("speedChooserPopUp").ActiveInHierarchy());
    runner.WaitSeconds(0.1);
    EXPECT_TRUE(Card("speedChooserPopUp").ActiveInHierarchy());
}

TEST_F(PopUpFrame, AnOutsideCloseOfTheGlossaryOpenedFromPlayResumesIt) {
    // The flag alone tells the glossary that it came from play; this test never enters play
    // before. Closing must clear the flag, so that a later opening from the menu does not start a
    // round.
    UI().glossaryController->SetOpenedFromGameFlag(true);
    UI().glossaryController->OpenLearningList(false);
    EXPECT_TRUE(Card("glossaryPopUp").ActiveInHierarchy());
    runner.Tap(Outside());
    EXPECT_FALSE(UI().glossaryController->wasOpenedFromGame);
    EXPECT_TRUE(Game().IsIn<GamePlayState>());
}

TEST_F(PopUpFrame, TheDarkThemeRecoloursTheSceneAndIsKeptForTheNextStart) {
    ThemeManager& theme = *runner.scene().FindObjectOfType<ThemeManager>();
    theme.SetDarkTheme();
    const engine::Color grey = engine::Color::FromBytes(90, 90, 90);
    EXPECT_EQ(Managers::Cam()->main->backgroundColor, grey);
    // The fallback for a missing entry is 0, so reading 1 proves that the choice was stored.
    EXPECT_EQ(Prefs::GetInt("theme", 0), 1);
    EXPECT_FLOAT_EQ(theme.backgroundImage->color.a, 46 / 255.0f);
    EXPECT_EQ(theme.gridView->GetGridItem({0, 0})->cellSprite->color, GridView::darkThemeColor);
    const engine::Palette& dark = ShellLooks::ThemeOf(true).colors;
    EXPECT_EQ(UI().inGameUI->score->color, dark.ink);
    // Goes through the closed cards as well, since a card recoloured only on opening would be
    // wrong here. Names without a card are skipped.
    for (const std::string& name : PopUps::Names()) {
        if (engine::Node* card = UI().popUps->Find(name)) {
            EXPECT_EQ(card->GetComponent<engine::Image>()->color, dark.surface)
                << name << ", closed, is dark too";
        }
    }

    runner.Shutdown();  // closes the store
    // The shutdown closed the store, so the same file is opened again before the second start;
    // what the new scene knows of the theme can come only from there.
    Prefs::Open(home.Path() / "prefs.sqlite");
    // Built as the fixture builds its own: the start scene, then two frames to reach the main
    // scene. The camera is read through Managers again, as the first scene is over.
    engine::HeadlessRunner next;
    next.Build(BuildStartScene);
    next.Wait(2);
    EXPECT_EQ(Managers::Cam()->main->backgroundColor, grey);
    next.Shutdown();
}

TEST_F(PopUpFrame, NoBackgroundPictureWhenSwitchedOff) {
    ThemeManager& theme = *runner.scene().FindObjectOfType<ThemeManager>();
    theme.SetBackgroundImage(false);
    // The fallback is 1, so the 0 must have been written by the call; turning the picture off also
    // disables the image at once, without a frame in between.
    EXPECT_EQ(Prefs::GetInt("showBackground", 1), 0);
    EXPECT_FALSE(theme.backgroundImage->enabled());
    theme.ToggleBackgroundImage();
    EXPECT_TRUE(theme.backgroundImage->enabled());
}

}  // namespace
