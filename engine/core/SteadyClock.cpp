/*
 * Reads and sleeps on the steady clock in seconds; its zero point is arbitrary, so only
 * differences between readings mean anything.
 */
#include "engine/core/SteadyClock.h"

#include <chrono>
#include <thread>

namespace engine {

double SteadyClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Takes a time on Now's scale, not a length; a past time returns at once.
void SteadyClock::SleepUntil(double seconds) {
    using namespace std::chrono;
    std::this_thread::sleep_until(
        steady_clock::time_point(duration_cast<steady_clock::duration>(duration<double>(seconds))));
}

}  // namespace engine
