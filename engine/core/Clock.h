#pragma once

namespace engine {

// The frame loop's source of time, injectable so tests decide how time passes.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds from an arbitrary fixed origin, never decreasing.
    virtual double Now() = 0;
    // Returns once Now() has reached the given time.
    virtual void SleepUntil(double seconds) = 0;
};

}  // namespace engine
