/*
 * Drives the built main scene from the title screen into a round and back, and checks what the
 * player would see together with what is stored. A test lets time run on the headless runner, taps
 * a button or sets a game state, then reads the camera size, the spawn count, node activity,
 * analytics events and Prefs. Prefs, the managers and the screen size are reached through static
 * calls, so a step changes what later steps read. Many waits are placed just before or just after
 * a timed event, so their lengths matter as much as their order.
 */
#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/CameraManager.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/InGameUI.h"
#include "src/shell/MainMenu.h"
#include "src/shell/MenuState.h"
#include "src/shell/SpawnManager.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace zorvane;
using engine::Prefs;
using testing::Field;

class StartAndPlay : public zvtest::MainSceneFixture {
  protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the value stands by the
    // time the scene is prepared.
    StartAndPlay() { tutorialDone = true; }
    float CameraSize() { return Managers::Cam()->main->orthographicSize; }
    int Spawns() { return Managers::Spawner()->spawnCount(); }
};

TEST_F(StartAndPlay, TheStartSceneHandsOverToTheTitleScreenInTheMenuState) {
    EXPECT_TRUE(Game().IsIn<MenuState>()) << "the main scene's first frame";
    EXPECT_TRUE(runner.scene().Find("SceneLoader") == nullptr);
    // The title slides in, so positions are read once it has come to rest. The rows end at 864
    // below and above, which is 0.45 of a height of 1920.
    runner.WaitSeconds(1.5);
    EXPECT_FLOAT_EQ(AnchoredY("Canvas/MainMenu/MenuButtons"), -864);
    EXPECT_FLOAT_EQ(AnchoredY("Canvas/MainMenu/UpperMenuButtons"), 864);
    EXPECT_FLOAT_EQ(AnchoredY("Canvas/MainMenu/Title"), 575);
    MainMenu& menu = *UI().mainMenu;
    EXPECT_FALSE(menu.restartButton->activeSelf()) << "no round to resume";
    EXPECT_EQ(menu.layout->spacing, 25);
    EXPECT_EQ(menu.layout->padding.left, 125);
    EXPECT_FALSE(UI().inGameUI->node().activeSelf());
    EXPECT_EQ(CameraSize(), 13.5f);
}

TEST_F(StartAndPlay, ASavedRoundShowsRestart) {
    Prefs::SetString("gameData", "saved");
    // The menu is already the current state here, so the test leaves it and enters it again; the
    // menu is then arranged with the saved round in Prefs. With the extra button the spacing drops
    // from 25 to 20.
    Game().SetState<GamePlayState>();
    Game().SetState<MenuState>();
    EXPECT_TRUE(UI().mainMenu->restartButton->activeSelf());
    EXPECT_EQ(UI().mainMenu->layout->spacing, 20);
}

TEST_F(StartAndPlay, EachStartIsCountedOnceAfterTwoSecondsOfRealTime) {
    // The waits straddle the two-second mark: nothing is counted at 1.9 s, one start at 2.1 s, and
    // still one at 5.1 s.
    runner.WaitSeconds(1.9);
    EXPECT_EQ(Prefs::GetInt("numstarts", 0), 0);
    runner.WaitSeconds(0.2);
    EXPECT_EQ(Prefs::GetInt("numstarts", 0), 1);
    runner.WaitSeconds(3);
    EXPECT_EQ(Prefs::GetInt("numstarts", 0), 1);

    // Imitates closing the program and starting it again on the same home directory. The first
    // runner and the store are shut before the class state is reset, then speech is installed and
    // the same preferences file is opened before the second scene is built. Since the file
    // survives, the count goes from 1 to 2 instead of starting over.
    runner.Shutdown();
    Prefs::Close();
    engine::ClassState::ResetAll();
    engine::SpeechService::Install(std::make_unique<engine::RecordingSpeech>());
    Prefs::Open(home.Path() / "prefs.sqlite");
    engine::HeadlessRunner second;
    second.Build(BuildStartScene);
    second.WaitSeconds(2.1);
    EXPECT_EQ(Prefs::GetInt("numstarts", 0), 2);
    second.Shutdown();
}

TEST_F(StartAndPlay, ContinueReportsZoomsInAndStartsTheRoundOnceAtTheEnd) {
    runner.WaitSeconds(1.5);
    runner.Tap(zvtest::CONTINUE);
    const engine::AnalyticsEvent* play = Event("PlayButton");
    ASSERT_NE(play, nullptr);
    // ElementsAre fixes both the number and the order of the fields, and the checks below rely on
    // that order: index 3 is unlockedKanji and index 4 is timeSpent.
    EXPECT_THAT(play->payload,
                testing::ElementsAre(Field(&engine::AnalyticsField::key, "totalScore"),
                                     Field(&engine::AnalyticsField::key, "highScore"),
                                     Field(&engine::AnalyticsField::key, "biggestCombo"),
                                     Field(&engine::AnalyticsField::key, "unlockedKanji"),
                                     Field(&engine::AnalyticsField::key, "timeSpent"),
                                     Field(&engine::AnalyticsField::key, "numberOfGames")));
    // The round's queue was built when the start-up completed: outside a progress reset its
    // first level lies beyond the last, so every kanji is unlocked.
    EXPECT_EQ(play->payload[3].value, engine::AnalyticsValue(std::string("2200/2200")));
    EXPECT_EQ(play->payload[4].value, engine::AnalyticsValue(std::string("00:00:00")));
    EXPECT_TRUE(Game().IsIn<GamePlayState>());
    EXPECT_TRUE(BlockGridController::IsRunning());

    runner.WaitSeconds(0.5);
    // Cubic out at half time has covered 1 - 0.5^3 = 0.875 of the way. From 13.5 to 11 that is
    // 13.5 - 2.1875 = 11.3125, and the tolerance allows for the frame on which the wait ends.
    EXPECT_NEAR(CameraSize(), 13.5f - 2.5f * 0.875f, 0.08f) << "cubic out, half way";
    UI().continueButton->OnClickContinueButton();  // pressed again during the zoom
    EXPECT_EQ(Spawns(), 0);
    // This makes 1.1 s since the tap, just past the zoom's end. The round spawns its first block
    // only now, and the second press must not have added another; the count is read once more a
    // second later.
    runner.WaitSeconds(0.6);
    EXPECT_EQ(CameraSize(), 11);
    EXPECT_EQ(Spawns(), 1);
    EXPECT_TRUE(Game().isGameActive);
    EXPECT_TRUE(Game().IsIn<GamePlayState>()) << "the second press left play running";
    EXPECT_TRUE(BlockGridController::IsRunning());

    runner.WaitSeconds(1);
    InGameUI& display = *UI().inGameUI;
    EXPECT_FALSE(UI().mainMenu->node().activeSelf());
    EXPECT_FLOAT_EQ(AnchoredY("Canvas/InGameUI/text_uitext_score"), -45);
    EXPECT_FLOAT_EQ(AnchoredY("Canvas/InGameUI/Score value"), -105);
    EXPECT_EQ(display.numKanji->text, "2200/2200");
    EXPECT_EQ(Spawns(), 1);
}

TEST_F(StartAndPlay, TheBackButtonReturnsToTheMenuAndZoomsOut) {
    runner.WaitSeconds(1.5);
    runner.Tap(zvtest::CONTINUE);
    runner.WaitSeconds(1.5);
    runner.Tap(zvtest::BACK_BUTTON);
    EXPECT_TRUE(Game().IsIn<MenuState>());
    EXPECT_FALSE(BlockGridController::IsRunning());
    runner.WaitSeconds(1.5);
    EXPECT_EQ(CameraSize(), 13.5f);
    EXPECT_TRUE(UI().mainMenu->node().activeSelf());
    EXPECT_TRUE(UI().mainMenu->restartButton->activeSelf()) << "a round is active";
}

TEST_F(StartAndPlay, ANewArrangementStopsTheOneStillRunning) {
    runner.WaitSeconds(1.5);
    runner.Tap(zvtest::CONTINUE);
    runner.WaitSeconds(0.1);
    Game().SetState<MenuState>();  // back within the menu's 0.3 s slide-out
    // Long enough for both the slide-out and the zoom to have ended if they had not been stopped,
    // so a leftover step would show up as a hidden menu or a spawned block.
    runner.WaitSeconds(2);
    EXPECT_TRUE(UI().mainMenu->node().activeSelf());
    EXPECT_FALSE(UI().inGameUI->node().activeSelf());
    EXPECT_EQ(Spawns(), 0) << "leaving during the zoom starts no round";
    EXPECT_FALSE(Game().isGameActive);
}

TEST_F(StartAndPlay, RestartCountsTheAbandonedRoundAndPlaysAtOnce) {
    Prefs::SetString("gameData", "saved");
    Game().SetState<GamePlayState>();
    Game().SetState<MenuState>();
    runner.WaitSeconds(1.5);
    runner.Tap("Canvas/MainMenu/MenuButtons/RestartButton");
    EXPECT_NE(Event("RestartButton"), nullptr);
    // The abandoned round is counted although it never reached its end, and its saved data is
    // emptied so that it can't be resumed.
    EXPECT_EQ(Prefs::GetInt("numberOfGames", 0), 1);
    EXPECT_EQ(Prefs::GetString("gameData", ""), "");
    EXPECT_TRUE(Game().IsIn<GamePlayState>());
    runner.WaitSeconds(1.2);
    EXPECT_EQ(Spawns(), 1);
}

class ScreenSizes : public zvtest::ShellFixture {
  protected:
    static zorvane::UIManager& UI() { return *Managers::UI(); }
};

TEST_F(ScreenSizes, TallerScreensAndResizedWindowsScaleTheLayoutAndTheCamera) {
    engine::RunnerOptions tall;
    // A 1080 by 2400 screen is 1.25 times as tall for its width as 1080 by 1920. The camera sizes
    // grow by that factor: 13.5 becomes 16.875 and 11 becomes 13.75.
    tall.screen = {1080, 2400};
    engine::HeadlessRunner phone(tall);
    phone.Build(BuildStartScene);
    phone.WaitSeconds(1.5);
    EXPECT_FLOAT_EQ(Managers::Cam()->mainMenuSize(), 16.875f);
    EXPECT_FLOAT_EQ(Managers::Cam()->inGameSize(), 13.75f);
    EXPECT_FLOAT_EQ(Managers::Cam()->main->orthographicSize, 16.875f);
    EXPECT_EQ(MainMenu::GetCalculatedHeight(), 2400);
    // Reads the position anew at each call, so the same lambda serves before and after the resize.
    const auto rowY = [&] {
        return engine::RectTransform::Of(*UI().mainMenu->menuButtons).anchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(rowY(), -0.45f * 2400);

    engine::Screen::width = 1280;  // the window is made wider than high
    engine::Screen::height = 720;
    phone.Wait(2);
    // A window wider than high doesn't shrink the camera below its base size of 13.5, and the row
    // returns to -864, which is -0.45 of 1920.
    EXPECT_FLOAT_EQ(Managers::Cam()->main->orthographicSize, 13.5f);
    EXPECT_FLOAT_EQ(rowY(), -864);
    const engine::Rect row = phone.ScreenRect(*UI().mainMenu->menuButtons);
    EXPECT_GE(row.y, 0);
    EXPECT_LE(row.y + row.height, 720) << "the lower row stays on screen";
    phone.Shutdown();
}

}  // namespace
