/*
 * Makes the selector's hops: the constructor takes the first, then each Step either adds its frame
 * time to the current wait or hops and lengthens the next wait.
 */
#include "src/quiz/model/Kanji2048Roulette.h"

#include "engine/core/Random.h"

namespace zorvane {

Kanji2048Roulette::Kanji2048Roulette(std::vector<int> weightedCells)
    : cells(std::move(weightedCells)) {
    Hop();
}

std::optional<int> Kanji2048Roulette::Step(float deltaTime) {
    if (!IsRunning()) {
        return std::nullopt;
    }
    if (timer < timeUntilNext) {
        timer += deltaTime;
        return std::nullopt;
    }
    const int cell = Hop();
    timer = 0;
    timeUntilNext *= slowdown;
    // Counts down even when the list is empty, so the run still ends.
    --triesLeft;
    return cell < 0 ? std::nullopt : std::optional<int>(cell);
}

int Kanji2048Roulette::Hop() {
    lastCell =
        cells.empty()
            ? -1
            : cells[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
    return lastCell;
}

}  // namespace zorvane
