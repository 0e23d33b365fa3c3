/*
 * Counts frame time through up to two stages, each repeated as often as it asks; the caller feeds
 * Advance until it returns true.
 */
#include "src/grid/controller/round/RoundTimer.h"

#include <cstddef>

namespace zorvane {

RoundTimer RoundTimer::Now(Stage stage) {
    RoundTimer timer;
    timer.stages[0] = stage;
    timer.count = stage.times > 0 ? 1 : 0;
    return timer;
}

RoundTimer RoundTimer::AfterFrame(int frame, Stage first, Stage second) {
    RoundTimer timer;
    for (const Stage stage : {first, second}) {
        // The default second stage has times 0, so it takes no slot.
        if (stage.times > 0) {
            timer.stages[static_cast<std::size_t>(timer.count++)] = stage;
        }
    }
    timer.idleFrame = frame;
    return timer;
}

bool RoundTimer::Advance(float deltaTime, int frame) {
    if (HasEnded() || frame == idleFrame) {
        return HasEnded();
    }
    const Stage& now = stages[static_cast<std::size_t>(stage)];
    bool ended = false;
    if (now.sum == Sum::SINGLE) {
        elapsedSingle += deltaTime;
        ended = elapsedSingle >= now.seconds;
    } else {
        elapsed += deltaTime;
        ended = elapsed >= static_cast<double>(now.seconds);
    }
    if (ended) {
        // Time past the end is dropped, not carried over: with 0.1 s frames, a 0.075 s step
        // repeats once per frame.
        elapsed = 0;
        elapsedSingle = 0;
        if (++repeat == now.times) {
            repeat = 0;
            ++stage;
        }
    }
    return HasEnded();
}

}  // namespace zorvane
