#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace zorvane {

// The running round's score and the all-time high score; every point the game awards passes
// through OnScore.
class ScoreManager : public engine::Behaviour {
  public:
    static constexpr int MAX_SCORE = 999'999'999;

    int currentScore = 0;
    // The stored high score as last loaded or beaten.
    int highScore = 0;
    // After every change of the figures (the in-game display refreshes).
    engine::Event<> onScoreUpdated;

    // While it lives, the kanji queue's level counts its running score.
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    // Adds an award (may be negative): the score stays within 0..MAX_SCORE, the high score is
    // stored the moment it is passed, and the whole award goes into the stored "totalScore",
    // which saturates at the ends of its 32-bit range.
    void OnScore(int scoreIncreaseAmount);
    void CheckHighScore();
    // A new round: score 0, the high score as stored.
    void ResetScore();

  private:
    void LoadHighScore();
};

}  // namespace zorvane
