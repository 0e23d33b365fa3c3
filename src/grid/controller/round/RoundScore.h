#pragma once

#include <string>

namespace zorvane {

// The player's score and coins as the round moves them.
class RoundScore {
  public:
    virtual ~RoundScore() = default;
    virtual int CurrentScore() const = 0;
    virtual void AddPoints(int points) = 0;
    virtual void ResetScore() = 0;
    // A resumed round's score, shown at once.
    virtual void RestoreScore(int score) = 0;
    // The coin box pops up with `text` after the real-time delay; the coins are paid at once.
    virtual void ShowCoinsEarned(float delaySeconds, std::string text, int coinsAdded,
                                 float margin) = 0;
    // The trophy box pops up with `text` and the power-ups seen so far, after the real-time
    // delay.
    virtual void ShowTrophy(float delaySeconds, std::string text) = 0;
};

}  // namespace zorvane
