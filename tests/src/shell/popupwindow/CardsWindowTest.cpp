#include "engine/store/Prefs.h"
#include "src/language/LocalizationController.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/StoreController.h"
#include "src/shell/UIManager.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <string>

namespace {

using namespace engine;
using namespace zorvane;
using zvtest::Later;

// The store's two tabs, the coins pop-up in both boxes, and the message card and bomb button in
// play with the power-up launcher, in English and light at 540 wide and in German and dark at 900
// wide.
class WindowCards : public zvtest::WindowFixture {
  protected:
    struct Look {
        const char* name;
        const char* language;
        int theme;
        int width;
    };
    static constexpr Look LOOKS[] = {{"en-light-540", "EN", 0, 540}, {"de-dark-900", "DE", 1, 900}};

    void Reopen(const Look& look) {
        Prefs::Close();
        Prefs::Open(home.Path() / "prefs.sqlite");
        Prefs::SetInt("theme", look.theme);
        Prefs::SetInt("HasInitialLanguageBeenSelected", 1);
        for (const char* flag : {"inputTutorialHappened", "kanjiTutorialHappened",
                                 "wordTutorialHappened", "thirdInstructionsHappened"}) {
            Prefs::SetInt(flag, 1);
        }
        windowWidth = look.width;
    }
    void ShootEach(const std::string& name, int frames, std::function<void()> action) {
        for (const Look& look : LOOKS) {
            Reopen(look);
            Shoot(name + "-" + look.name, frames,
                  Later([action, language = std::string(look.language)] {
                      LocalizationController::SetLanguage(language);
                      action();
                  }));
        }
    }
};

TEST_F(WindowCards, TheStoreShowsItsCoinsAndItsTrophyCase) {
    ShootEach("store-coins", 240, [] { Managers::UI()->storeController->OnClickStoreButton(0); });
    EXPECT_GE(Shown("Videos ansehen für Münzen") + Shown("Video ansehen für Münzen"), 1u);
    ShootEach("store-trophies", 240,
              [] { Managers::UI()->storeController->OnClickStoreButton(1); });
    EXPECT_GE(Shown("001."), 1u);
}

TEST_F(WindowCards, TheCoinsPopUpShowsItsCoinAndTrophyBoxes) {
    ShootEach("coins-coin", 240, [] {
        CoinsEarnedPopupController::Activate(
            120, CoinsEarnedPopupController::EARN_TYPE::BOMB_CONVERSION);
    });
    EXPECT_GE(Shown("for upgrading!"), 1u);
    ShootEach("coins-trophy", 240, [] {
        CoinsEarnedPopupController::Activate("You just unlocked a Powerup!\nCollect them all!",
                                             CoinsEarnedPopupController::BOX_TYPE::TROPHY, 0, 0);
    });
}

TEST_F(WindowCards, PlayShowsTheMessageCardAndTheBombButton) {
    ShootEach("play", 480, [] { Managers::Game()->SetState<GamePlayState>(); });
    EXPECT_GE(Shown("x0"), 1u) << "no bomb held";
}

}  // namespace
