/*
 * Ends the round on entry: marks the game inactive, updates the high score, then opens the pop-up
 * and plays the losing sound.
 */
#include "src/shell/GameOverState.h"

#include "engine/store/Prefs.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUps.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/UIManager.h"

#include <algorithm>

namespace zorvane {

void GameOverState::OnActivate() {
    GameManager& game = *Managers::Game();
    game.isGameActive = false;
    // With 500 stored and 320 just scored, the high score stays 500.
    game.stats.highScore =
        std::max(engine::Prefs::GetInt("highScore", 0), Managers::Score()->currentScore);
    PopUps::Open("gameOverPopUp");
    Managers::Audio()->PlayLoseSound();
}

}  // namespace zorvane
