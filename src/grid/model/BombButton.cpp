/*
 * Works out the bomb button's look from the bombs held and the round's score, and keeps nothing
 * between calls.
 */
#include "src/grid/model/BombButton.h"

#include "src/grid/model/HeldBombs.h"
#include "src/grid/model/KanjiQueue.h"

#include <cstdint>

namespace zorvane {

BombButton::State BombButton::StateFor(int scoreForNextBomb) {
    const int held = HeldBombs::Get();
    const int64_t score = KanjiQueue::currentRoundScore ? KanjiQueue::currentRoundScore() : 0;
    State state{.countText = "x" + std::to_string(held)};
    // The lock outranks held bombs: with 3 held, a score of 40 and 100 needed, the button reads
    // "x3" but is LOCKED with 60 missing.
    if (scoreForNextBomb >= 0 && score < scoreForNextBomb) {
        state.look = Look::LOCKED;
        state.pointsMissing = static_cast<int>(scoreForNextBomb - score);
    } else {
        state.look = held > 0 ? Look::LAUNCH : Look::ADVERTISEMENT;
    }
    return state;
}

}  // namespace zorvane
