#pragma once

#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

// A clock that moves only when told to: tests advance it by a fixed step per frame.
class ManualClock : public Clock {
  public:
    double Now() override { return now; }
    // Sleeping is instant: the clock jumps ahead to the wake-up time.
    void SleepUntil(double seconds) override { now = std::max(now, seconds); }
    void Advance(double seconds) { now += seconds; }

  private:
    double now = 0;
};

}  // namespace engine
