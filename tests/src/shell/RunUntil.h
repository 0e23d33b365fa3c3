#pragma once

#include "engine/backend/headless/HeadlessRunner.h"

#include <chrono>
#include <functional>
#include <thread>

namespace zvtest {

// Frames (one step of game time each, a millisecond of real time apart, so transfers and worker
// hops move on) until `done` holds, at most the given real time.
inline bool RunUntil(engine::HeadlessRunner& runner, const std::function<bool()>& done,
                     double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        runner.Run(1);
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace zvtest
