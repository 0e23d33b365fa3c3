#include "src/shell/GameOverPopUp.h"

#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/StoreController.h"
#include "src/shell/UIManager.h"

#include <fmt/format.h>

namespace zorvane {

using engine::Prefs;

void GameOverPopUp::OnEnable() {
    const ScoreManager* score = Managers::Score();
    gameOverScore->text = fmt::format("{}", score ? score->currentScore : 0);
    numKanjiMadeInGame->text = fmt::format("{} Kanji", Prefs::GetInt("NumKanjiMadeThisGame", 0));
    numWordsMadeInGame->text = fmt::format("{} Words", Prefs::GetInt("NumWordsMadeThisGame", 0));
    if (UIManager* ui = Managers::UI()) {
        ui->ShowPanel();
    }
}

void GameOverPopUp::BackToMainMenu() {
    engine::Analytics::CustomEvent("GameOver_BackToMainMenu");
    LeaveToMenu();
}

void GameOverPopUp::OpenStore() {
    engine::Analytics::CustomEvent("GameOver_OpenStore");
    LeaveToMenu();
    storeController->OnClickStoreButton();
}

// The lost round is done with: the menu shows an empty grid and Continue starts a new round.
void GameOverPopUp::LeaveToMenu() {
    Managers::Grid()->ClearBoard();
    Managers::Audio()->PlayUIClick();
    Managers::UI()->panel->SetActive(false);
    BlockGridController::Restart();  // first, so the menu offers no round to restart
    Managers::Game()->SetState<MenuState>();
    node().SetActive(false);
}

}  // namespace zorvane
