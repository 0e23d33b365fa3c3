/*
 * Carries the round's score to the score manager, looked up on each call, and its coin and trophy
 * cards to the pop-up controller. Without a score manager the score reads 0 and changes are
 * dropped.
 */
#include "src/shell/ShellRoundScore.h"

#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/Managers.h"
#include "src/shell/ScoreManager.h"

namespace zorvane {

int ShellRoundScore::CurrentScore() const {
    const ScoreManager* score = Managers::Score();
    return score ? score->currentScore : 0;
}

void ShellRoundScore::AddPoints(int points) {
    if (ScoreManager* score = Managers::Score()) {
        score->OnScore(points);
    }
}

void ShellRoundScore::ResetScore() {
    if (ScoreManager* score = Managers::Score()) {
        score->ResetScore();
    }
}

// Writes the field directly instead of adding points through OnScore, so onScoreUpdated has to be
// raised here for listeners to learn of the restored value.
void ShellRoundScore::RestoreScore(int restored) {
    if (ScoreManager* score = Managers::Score()) {
        score->currentScore = restored;
        score->onScoreUpdated.Invoke();
    }
}

void ShellRoundScore::ShowCoinsEarned(float delaySeconds, std::string text, int coinsAdded,
                                      float margin) {
    // No delay: the card is queued now, not a frame later.
    if (delaySeconds <= 0) {
        CoinsEarnedPopupController::Activate(
            std::move(text), CoinsEarnedPopupController::BOX_TYPE::COIN, coinsAdded, margin);
        return;
    }
    CoinsEarnedPopupController::ActivateWithDelay(delaySeconds, std::move(text),
                                                  CoinsEarnedPopupController::BOX_TYPE::COIN,
                                                  coinsAdded, margin);
}

// Unlike the coin card, this takes the delayed path even for a delay of 0. The two zeros are the
// coins added and the margin.
void ShellRoundScore::ShowTrophy(float delaySeconds, std::string text) {
    CoinsEarnedPopupController::ActivateWithDelay(
        delaySeconds, std::move(text), CoinsEarnedPopupController::BOX_TYPE::TROPHY, 0, 0);
}

}  // namespace zorvane
