/*
 * Checks the coin pop-up, the store, the bomb button, the trophy case and the power-up launcher
 * against the stored balances and scores behind them. The tests set a count or a score through the
 * preferences, DBManager or HeldBombs, let frames pass, and compare the labels, the buttons' state
 * and the game's state. Payment and counting take effect at the call, while what is shown follows
 * in later frames, so balances can be read at once but labels need a wait. The store is opened
 * through its controller or by a tap on the coin pop-up.
 */
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/grid/model/HeldBombs.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/grid/model/StorePowerups.h"
#include "src/grid/view/BombView.h"
#include "src/language/DBManager.h"
#include "src/shell/AdvertisementManager.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUp.h"
#include "src/shell/StoreController.h"
#include "src/shell/StorePopUp.h"
#include "src/shell/StorePowerupView.h"
#include "src/shell/TrophyObjectView.h"
#include "src/shell/TrophyRowView.h"
#include "src/shell/TrophyScrollerController.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace zorvane;
using engine::Prefs;
using testing::HasSubstr;

constexpr const char* COINS_POPUP = "Canvas/CoinsEarned/CoinsAddedPopup";
constexpr const char* STORE = "Canvas/PopUps/StorePopUpParent/StorePopUp";

class PowerupCards : public zvtest::MainSceneFixture {
  protected:
    // The tutorial counts as finished, so no tutorial page pauses the rounds that some of these
    // tests enter.
    PowerupCards() { tutorialDone = true; }
    static CoinsEarnedPopupController& Coins() { return *CoinsEarnedPopupController::instance; }
    // Read from the player's data at each call and not from a label, so it shows what was really
    // paid even while a pop-up is still waiting.
    static int Balance() { return DBManager::GetCurrency("coins"); }
    // Looks the store up by its path on each call; a reference from it serves for the moment of
    // use.
    StorePopUp& Store() { return *runner.NodeAt(STORE).GetComponent<StorePopUp>(); }
};

// Both pay at once; the second shows only after the first has stood 5 s and faded 0.5 s.
TEST_F(PowerupCards, TwoCoinPopUpsInOneFramePayAtOnceAndShowOneAfterTheOther) {
    const int before = Balance();
    CoinsEarnedPopupController::Activate(1, CoinsEarnedPopupController::EARN_TYPE::RATING);
    CoinsEarnedPopupController::Activate(2, CoinsEarnedPopupController::EARN_TYPE::STREAK);
    // One coin and two coins are booked before a single frame has run: showing a pop-up and paying
    // for it are separate steps.
    EXPECT_EQ(Balance(), before + 3);
    runner.Wait(1);
    ASSERT_TRUE(Shown(COINS_POPUP));
    EXPECT_THAT(Coins().label->text, HasSubstr("1 coin\nfor rating\nthis app!"));
    // With the first frame this is about 5.42 s, inside the fade from 5 to 5.5 s, so the first
    // text must still stand; 0.2 s more passes the end of the fade and brings the second.
    runner.WaitSeconds(5.4);
    EXPECT_THAT(Coins().label->text, HasSubstr("1 coin\n")) << "still fading";
    runner.WaitSeconds(0.2);
    EXPECT_THAT(Coins().label->text, HasSubstr("2 coins\nfor playing\n3 days in a row"));
    // The second pop-up's coming into view must not book its coins again.
    EXPECT_EQ(Balance(), before + 3) << "nothing paid twice";
    // The second pop-up has its own 5.5 s, so the pair is over after about 11 s; the waits add up
    // to about 11.2 s.
    runner.WaitSeconds(5.6);
    EXPECT_FALSE(Shown(COINS_POPUP));
}

// A tap opens the store on the tab of the pop-up's box: coins on 0, the trophy count on 1.
TEST_F(PowerupCards, ATapOnThePopUpOpensTheStoreOnItsBoxesTab) {
    struct Case {
        CoinsEarnedPopupController::BOX_TYPE box;
        int tab;
    };
    for (const Case c : {Case{CoinsEarnedPopupController::BOX_TYPE::TROPHY, 1},
                         Case{CoinsEarnedPopupController::BOX_TYPE::COIN, 0}}) {
        CoinsEarnedPopupController::Activate("A tip", c.box, 0, 0);
        runner.Wait(1);
        if (c.tab == 1) {
            EXPECT_EQ(Coins().trophyIndexLabel->text,
                      "0/" + std::to_string(SpecialAttackModel::GetTotalPowerups()));
            // Guards the label check above: with an empty power-up list "0/0" would match as well.
            EXPECT_GT(SpecialAttackModel::GetTotalPowerups(), 100);
        }
        runner.Tap(COINS_POPUP);
        runner.Wait(2);
        ASSERT_TRUE(Shown(STORE));
        EXPECT_EQ(Store().tabs->CurrentTab(), c.tab);
        EXPECT_NE(Event("Click_CoinsEarnedPopupController"), nullptr);
        UI().ClosePanel(runner.NodeAt(STORE));
        // Closing the store does not stand in for ending the pop-up. It is ended here too, so that
        // the next case's pop-up shows at once and does not wait behind this one.
        Coins().DeactivateImmediately();
        runner.Wait(2);
    }
}

// Tapped in play, the store opens over the game, which goes to the menu and resumes on closing.
TEST_F(PowerupCards, ATapInPlayOpensTheStoreFromTheGame) {
    Game().SetState<GamePlayState>();
    runner.WaitSeconds(1.5);
    CoinsEarnedPopupController::Activate(5, CoinsEarnedPopupController::EARN_TYPE::NORMAL);
    runner.Wait(1);
    runner.Tap(COINS_POPUP);
    runner.Wait(2);
    EXPECT_TRUE(Shown(STORE));
    // Opening the store has moved the game out of play, and the store must remember where it was
    // opened from, as its closing depends on that.
    EXPECT_NE(dynamic_cast<MenuState*>(Game().State()), nullptr);
    EXPECT_TRUE(UI().storeController->WasOpenedFromGame());
}

// No bomb: the offer, and a press goes to the menu and shows the advertisement. A bomb held
// right after one was spent: dark and locked for the points still missing.
TEST_F(PowerupCards, TheBombButtonOffersAnAdvertisementOrLocksAfterABomb) {
    Game().SetState<GamePlayState>();
    runner.WaitSeconds(1.5);
    BombView& bomb = *runner.NodeAt("Canvas/InGameUI/BombView").GetComponent<BombView>();
    runner.Wait(1);
    EXPECT_EQ(bomb.bombCountMessage->text, "x0");
    EXPECT_EQ(bomb.adMessage->text, "Watch a video for a bomb");
    EXPECT_TRUE(bomb.bombButton->interactable());

    // With bombs in hand the advertisement's offer goes away, and the press launches a bomb
    // instead: of the two, one is left.
    HeldBombs::Add(2);
    runner.Wait(1);
    EXPECT_FALSE(bomb.adMessage->node().activeSelf()) << "a bomb to launch";
    bomb.OnClick();
    runner.Wait(1);
    EXPECT_EQ(HeldBombs::Get(), 1);
    EXPECT_EQ(bomb.bombCountMessage->text, "x1");
    // A bomb is still held, yet the button is locked: having spent one puts the next out of reach
    // until the score mark, and the picture is tinted black meanwhile.
    EXPECT_FALSE(bomb.bombButton->interactable());
    EXPECT_EQ(bomb.bombImage->color, (engine::Color{0, 0, 0, 1}));
    // The message counts down from the mark to the present round score. Straight after a launch
    // the distance is the full 500,000 points.
    const int64_t score = KanjiQueue::currentRoundScore();
    EXPECT_EQ(bomb.adMessage->text,
              "Next bomb in " + std::to_string(BombView::scoreForNextBomb - score) + " points");
    EXPECT_EQ(BombView::scoreForNextBomb - score, 500000);

    // Back to the offer: no bomb held and, with the mark at -1, no lock left from the launch, so
    // the button can be pressed again.
    HeldBombs::Add(-1);
    BombView::scoreForNextBomb = -1;
    runner.Wait(1);
    runner.Tap("Canvas/InGameUI/BombView/BombButton");
    // The state change and the advertisement take some frames, so the test steps until it shows
    // and does not count on a fixed number.
    EXPECT_TRUE(zvtest::RunUntil(runner, [this] {
        return Managers::Adv()->offlineAdManager->ActiveInHierarchy();
    })) << "the offline advertisement, as no video is ready";
    EXPECT_NE(dynamic_cast<MenuState*>(Game().State()), nullptr);
}

// The store's advertisement button is pressable again only above 50,000 points since a press.
TEST_F(PowerupCards, TheStoresAdvertisementButtonWaitsForFiftyThousandPoints) {
    Prefs::SetInt("ScoreAtAdClick", 10000);
    const std::string button = std::string(STORE) + "/Tabs/Coins/WatchAd";
    // The last press is put at 10,000 points. A total of 60,000 is exactly 50,000 further and not
    // yet enough; 60,001 is the first that is.
    for (const auto& [total, pressable] : {std::pair{60000, false}, std::pair{60001, true}}) {
        Prefs::SetInt("totalScore", total);
        // The store is closed and opened again for each total, so the button is judged afresh on
        // opening.
        UI().storeController->OnClickStoreButton(StorePopUp::COINS_TAB);
        runner.Wait(2);
        EXPECT_EQ(runner.NodeAt(button).GetComponent<engine::Button>()->interactable(), pressable)
            << total;
        UI().ClosePanel(runner.NodeAt(STORE));
        runner.Wait(2);
    }
    // The loop leaves the total at 60,001, so the button starts out pressable, and the tap itself
    // must lock it at once, without waiting for a frame.
    UI().storeController->OnClickStoreButton(StorePopUp::COINS_TAB);
    runner.Wait(2);
    runner.Tap(std::string_view(button));
    EXPECT_FALSE(runner.NodeAt(button).GetComponent<engine::Button>()->interactable());
}

// The trophy case: locked below 0, the count never below x0, running numbers of 3 digits at
// least, and the literal font by whether the kanji stands alone.
TEST_F(PowerupCards, TheTrophyCaseShowsEachPowerupKanjiLockedOrWithItsCount) {
    UI().storeController->OnClickStoreButton(StorePopUp::TROPHY_TAB);
    // The list makes its views for the rows in sight while frames run, so they can be collected
    // only after the store has been open for some frames.
    runner.Wait(3);
    std::vector<TrophyObjectView*> trophies =
        runner.NodeAt(STORE).GetComponentsInChildren<TrophyObjectView>();
    ASSERT_GE(trophies.size(), 3u);
    TrophyObjectView& trophy = *trophies[0];
    // Counting starts at one and is padded to three digits; the number 1000 below shows that
    // longer ones are not cut.
    EXPECT_EQ(trophy.indexTMP[0]->text, "001.");
    struct Case {
        int counter;
        bool locked;
        const char* remainder;
    };
    const Kanji kanji = SpecialAttackModel::GetOrderedListOfPowerupKanji().front();
    // The same view is set up again and again, as happens when a list reuses it, so each setup
    // must put both looks right. A counter of -1 means locked but is shown as x0; 0 is unlocked
    // with none left.
    for (const Case c : {Case{-1, true, "x0"}, Case{0, false, "x0"}, Case{3, false, "x3"}}) {
        trophy.SetupTrophy(kanji, c.counter, 1000);
        EXPECT_EQ(trophy.lockedLook->activeSelf(), c.locked) << c.counter;
        EXPECT_EQ(trophy.unlockedLook->activeSelf(), !c.locked) << c.counter;
        EXPECT_EQ(trophy.remainderText->text, c.remainder);
        EXPECT_EQ(trophy.indexTMP[1]->text, "1000.");
    }
    EXPECT_EQ(trophy.kanjiIconText->text, kanji.Literal());
    // The first kanji that does not stand alone is enough to see the other font chosen.
    for (const Kanji& k : SpecialAttackModel::GetOrderedListOfPowerupKanji()) {
        if (!k.IsStandalone()) {
            trophy.SetupTrophy(k, 0, 2);
            EXPECT_EQ(trophy.kanjiIconText->settings.font, trophy.nonStandaloneFont);
            break;
        }
    }
}

// The launcher wraps round both ways, launches once within its lock-out unless another power-up
// is chosen, and reminds only of a power-up the player owns.
TEST_F(PowerupCards, TheLauncherStepsLaunchesOnceAndRemindsOfAnOwnedPowerup) {
    Game().SetState<GamePlayState>();
    runner.WaitSeconds(1.5);
    StorePowerupView& launcher =
        *runner.NodeAt("Canvas/InGameUI/StorePowerups").GetComponent<StorePowerupView>();
    std::vector<STORE_POWERUP> launched;
    // Replaces the launch hook with a recorder, so the test sees which power-up was asked for and
    // how often, without its effect on the grid.
    StorePowerupView::launchStorePowerup = [&](STORE_POWERUP kind) { launched.push_back(kind); };
    const int last = static_cast<int>(StorePowerupView::products.size()) - 1;
    // From index 0 a step back lands on the last product, and a step forward from there returns to
    // 0, the bomb.
    launcher.SetPowerup(0);
    launcher.SetPreviousPowerup();
    EXPECT_EQ(StorePowerupView::powerupIndex, last);
    launcher.SetNextPowerup();
    EXPECT_EQ(launcher.GetCurrentID(), "bomb");
    EXPECT_EQ(launcher.numberRemaining->text, "x0");
    EXPECT_TRUE(launcher.disabledOverlay->activeSelf());

    launcher.LaunchPowerup();
    // The second call comes within the lock-out of the first and must not reach the hook. The
    // first does reach it, although the launcher shows x0: the count is not what holds a launch
    // back here.
    launcher.LaunchPowerup();
    EXPECT_EQ(launched, std::vector<STORE_POWERUP>{STORE_POWERUP::BOMB}) << "locked out";
    launcher.SetNextPowerup();
    launcher.LaunchPowerup();
    EXPECT_EQ(launched.back(), STORE_POWERUP::REMOVE_1) << "another choice clears the lock-out";
    // Waits a tenth of a second beyond the lock-out, so the same power-up may go again and makes
    // the third launch.
    runner.WaitSeconds(StorePowerupView::lockOutTimer + 0.1);
    launcher.LaunchPowerup();
    EXPECT_EQ(launched.size(), 3u);

    // An unknown id leaves the choice as it was, so a wrong name cannot leave the launcher without
    // a product.
    launcher.SetCurrent("not a power-up");
    EXPECT_EQ(launcher.GetCurrentID(), "remove1") << "kept";
    launcher.Reminder();
    EXPECT_EQ(launcher.GetCurrentID(), "remove1") << "nothing owned, nothing chosen";
    // Now one power-up is owned, and the reminder must jump to it. The choice changes at the call,
    // the count and the overlay in the next frame.
    DBManager::GetPlayerData("lucky").SetInt(2);
    launcher.Reminder();
    EXPECT_EQ(launcher.GetCurrentID(), "lucky");
    runner.Wait(1);
    EXPECT_EQ(launcher.numberRemaining->text, "x2");
    EXPECT_FALSE(launcher.disabledOverlay->activeSelf());
}

}  // namespace

namespace {

// The trophy list holds a row per rowSize power-up kanji and views for the rows in sight only;
// at its end the last row numbers on from the rows above and leaves its missing slots empty.
TEST_F(PowerupCards, TheTrophyListEndsWithItsLastRowNumberedOnAndItsEmptySlotsHidden) {
    UI().storeController->OnClickStoreButton(StorePopUp::TROPHY_TAB);
    runner.Wait(3);
    auto& list = *runner.NodeAt(std::string(STORE) + "/Tabs/Trophies/Trophies")
                      .GetComponent<TrophyScrollerController>();
    const int kanji = static_cast<int>(SpecialAttackModel::GetOrderedListOfPowerupKanji().size());
    // Rounds up, so a part-filled row counts as one: with 10 kanji and 4 to a row, (10 + 3) / 4
    // gives 3 rows.
    const int rows = (kanji + list.rowSize - 1) / list.rowSize;
    ASSERT_EQ(list.myScroller->NumberOfCells(), rows);
    // Views exist for the rows in sight and not for the whole list, so their number stays small
    // however long the list is.
    EXPECT_LT(list.myScroller->ActiveCellViews().size(), 8u);
    // A position far beyond the end is brought back to the last one, so the test need not know the
    // list's height.
    list.myScroller->SetScrollPosition(1e9);
    runner.Wait(2);
    // Checked before the view is fetched, because the last row has a view only once it has been
    // scrolled into sight.
    ASSERT_TRUE(list.myScroller->ActiveCellViews().contains(rows - 1));
    auto& last = static_cast<TrophyRowView&>(*list.myScroller->ActiveCellViews().at(rows - 1));
    // What the full rows above leave over: with 10 kanji and 4 to a row, 10 - 2 * 4 = 2, so slots
    // 0 and 1 are shown and 2 and 3 hidden. A full last row gives 4 and hides none.
    const int inLast = kanji - (rows - 1) * list.rowSize;
    for (int slot = 0; slot < list.rowSize; ++slot) {
        TrophyObjectView& trophy = *last.trophies[static_cast<size_t>(slot)];
        EXPECT_EQ(trophy.node().activeSelf(), slot < inLast) << slot;
    }
    // The first number in the last row follows the last of the row above: in the same example 2 *
    // 4 + 1 = 9. Views are reused, so a row that kept an old number would show up here.
    EXPECT_EQ(last.trophies[0]->indexTMP[0]->text,
              TrophyCounts::IndexLabel((rows - 1) * list.rowSize + 1));
}

}  // namespace
