#pragma once

#include "src/grid/controller/round/RoundScore.h"

namespace zorvane {

// The round's score through the managers' score manager and the coins' pop-up.
class ShellRoundScore : public RoundScore {
  public:
    int CurrentScore() const override;
    void AddPoints(int points) override;
    void ResetScore() override;
    void RestoreScore(int score) override;
    void ShowCoinsEarned(float delaySeconds, std::string text, int coinsAdded,
                         float margin) override;
    void ShowTrophy(float delaySeconds, std::string text) override;
};

}  // namespace zorvane
