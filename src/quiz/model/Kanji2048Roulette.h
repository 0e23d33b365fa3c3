#pragma once

#include <optional>
#include <vector>

namespace zorvane {

// The selector that hops over the kanji 2048 board once no push can change it: one hop at
// once, then 24 more, each after a wait 1.15 times the last, and the cell it stops on gives the
// focused kanji. Hops draw from the gameplay stream.
class Kanji2048Roulette {
  public:
    static constexpr int numTries = 24;
    static constexpr float firstWait = 0.01f;
    static constexpr float slowdown = 1.15f;

    // Starts with the weighted draw list (Kanji2048Game::RouletteCells) and hops once.
    explicit Kanji2048Roulette(std::vector<int> weightedCells);

    // One frame: the cell hopped to in this frame, if any. A wait ends in the first frame that
    // finds the time since the last hop not below it, so every wait lasts at least one frame.
    std::optional<int> Step(float deltaTime);
    bool IsRunning() const { return triesLeft > 0; }
    // The cell of the last hop; -1 when the list was empty.
    int LastCell() const { return lastCell; }

  private:
    int Hop();

    std::vector<int> cells;
    int triesLeft = numTries;
    float timeUntilNext = firstWait;
    float timer = 0;
    int lastCell = -1;
};

}  // namespace zorvane
