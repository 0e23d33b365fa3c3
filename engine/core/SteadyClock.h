#pragma once

#include "engine/core/Clock.h"

namespace engine {

// The machine's monotonic clock; the real program's frame clock.
class SteadyClock : public Clock {
  public:
    double Now() override;
    void SleepUntil(double seconds) override;
};

}  // namespace engine
