/*
 * Clears the board, ends the active game, hides the game-over pop-up and starts a new round,
 * counting the abandoned game on the way if needed.
 */
#include "src/shell/RestartButton.h"

#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/AnalyticsManager.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/InGameUI.h"
#include "src/shell/Managers.h"
#include "src/shell/UIManager.h"

namespace zorvane {

using engine::Prefs;

void RestartButton::OnClickRestartButton(bool playImmediately) {
    engine::Analytics::CustomEvent("RestartButton", AnalyticsManager::StatsPayload(std::nullopt));
    Managers::Audio()->PlayUIClick();
    Managers::Grid()->ClearBoard();
    Managers::Game()->isGameActive = false;
    if (playImmediately) {
        Managers::Game()->SetState<GamePlayState>();
    }
    Managers::UI()->inGameUI->gameOverPopUp->SetActive(false);
    const BlockGridController* round = BlockGridController::current.Get();
    // A round that has already counted itself is skipped, or one game would add two to
    // "numberOfGames". With no current round the game is counted here.
    if (!round || !round->isGameCountIncremented) {
        Prefs::SetInt("numberOfGames", Prefs::GetInt("numberOfGames", 0) + 1);
    }
    BlockGridController::Restart();
}

}  // namespace zorvane
