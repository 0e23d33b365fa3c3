#include "engine/store/Prefs.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/grid/model/TrophyCounts.h"
#include "src/language/LocalizationController.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/StoreController.h"
#include "src/shell/UIManager.h"
#include "tests/src/shell/window/QuitWhen.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace zorvane;
using zvtest::Later;
using zvtest::LookWindowFixture;
using zvtest::Picture;
using zvtest::PlayerLooks;

// The store's two tabs, the coins pop-up in both boxes, and the message card, the launcher and
// the bomb button in play, in each of the player's looks, after the tutorial.
class WindowCards : public LookWindowFixture {
  protected:
    void SetUp() override {
        LookWindowFixture::SetUp();
        for (const char* flag : {"inputTutorialHappened", "kanjiTutorialHappened",
                                 "wordTutorialHappened", "thirdInstructionsHappened"}) {
            Prefs::SetInt(flag, 1);
        }
    }
    // With a text, the run ends once the card has shown it for a few frames (the frames are only
    // a bound): a card that shows for a while is caught however slowly the frames come.
    void ShootOnce(const std::string& name, int frames, std::function<void()> action,
                   std::string text = {}) {
        const auto act = Later([action, language = std::string(GetParam().language)] {
            LocalizationController::SetLanguage(language);
            action();
        });
        Picture shot(Shoot(std::string(GetParam().name) + "-" + name, frames,
                           [this, act, text](Scene& main) {
                               act(main);
                               if (!text.empty()) {
                                   main.CreateNode("Quit").AddComponent<QuitWhen>().condition =
                                       [this, text, seen = 0]() mutable {
                                           seen = Shown(text) > 0 ? seen + 1 : 0;
                                           return seen >= 10;
                                       };
                               }
                           }));
        ASSERT_TRUE(shot.Loaded());
    }
};

TEST_P(WindowCards, StoreCoins) {
    ShootOnce("store-coins", 240, [] { Managers::UI()->storeController->OnClickStoreButton(0); });
    EXPECT_EQ(Shown(InGerman() ? "Video ansehen für Münzen" : "Watch a video for coins"), 1u);
}

TEST_P(WindowCards, StoreTrophies) {
    ShootOnce("store-trophies", 240, [] {
        // Two met, one of them fired three times: both looks of a trophy show.
        TrophyCounts::Load();
        const std::vector<Kanji>& powerups = SpecialAttackModel::GetOrderedListOfPowerupKanji();
        SpecialAttackModel::SetSpecialAttackCounterToSeen(powerups.at(0));
        for (int fired = 0; fired < 3; ++fired) {
            SpecialAttackModel::IncrementSpecialAttackCounter(powerups.at(1));
        }
        Managers::UI()->storeController->OnClickStoreButton(1);
    });
    EXPECT_GE(Shown("001."), 1u);
}

TEST_P(WindowCards, CoinsPopUp) {
    ShootOnce(
        "coins-coin", 2400,
        [] {
            CoinsEarnedPopupController::Activate(
                120, CoinsEarnedPopupController::EARN_TYPE::BOMB_CONVERSION);
        },
        "for upgrading!");
    EXPECT_GE(Shown("for upgrading!"), 1u);
}

TEST_P(WindowCards, TrophyPopUp) {
    ShootOnce(
        "coins-trophy", 2400,
        [] {
            CoinsEarnedPopupController::Activate("You just unlocked a Powerup!\nCollect them all!",
                                                 CoinsEarnedPopupController::BOX_TYPE::TROPHY, 0,
                                                 0);
        },
        "Collect them all!");
    EXPECT_GE(Shown("Collect them all!"), 1u);
}

TEST_P(WindowCards, Play) {
    ShootOnce("play", 480, [] { Managers::Game()->SetState<GamePlayState>(); });
    EXPECT_GE(Shown("x0"), 2u) << "no bomb and no power-up held";
}

INSTANTIATE_TEST_SUITE_P(WindowLooks, WindowCards, testing::ValuesIn(PlayerLooks()),
                         zvtest::LookName);

}  // namespace
