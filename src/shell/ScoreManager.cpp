/*
 * Applies awards to the round's score, keeps the stored best and total in step, and tells
 * listeners when the figures change.
 */
#include "src/shell/ScoreManager.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/KanjiQueue.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zorvane {

namespace {

int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

void ScoreManager::Awake() {
    // The lambda holds this object, so OnDestroy has to clear it or the queue could call into a
    // destroyed manager.
    KanjiQueue::currentRoundScore = [this] { return int64_t(currentScore); };
}

void ScoreManager::OnDestroy() {
    KanjiQueue::currentRoundScore = nullptr;
}

void ScoreManager::Start() {
    LoadHighScore();
}

void ScoreManager::OnScore(int scoreIncreaseAmount) {
    // Summed in 64 bits so that nothing overflows before the clamp. A score of 5 with an award of
    // -20 becomes 0, while "totalScore" still drops by the full 20.
    currentScore = static_cast<int>(
        std::clamp<int64_t>(int64_t(currentScore) + scoreIncreaseAmount, 0, MAX_SCORE));
    CheckHighScore();
    onScoreUpdated.Invoke();
    engine::Prefs::SetInt("totalScore", Saturated(int64_t(engine::Prefs::GetInt("totalScore")) +
                                                  scoreIncreaseAmount));
}

void ScoreManager::CheckHighScore() {
    if (engine::Prefs::GetInt("highScore") < currentScore) {
        highScore = currentScore;
        engine::Prefs::SetInt("highScore", highScore);
    }
}

void ScoreManager::ResetScore() {
    currentScore = 0;
    LoadHighScore();
}

void ScoreManager::LoadHighScore() {
    highScore = engine::Prefs::GetInt("highScore");
    onScoreUpdated.Invoke();
}

}  // namespace zorvane
