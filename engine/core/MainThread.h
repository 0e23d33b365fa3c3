#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread from other threads (HTTP completions, worker hops).
// The frame loop drains it once per frame, before behaviours update.
class MainThread {
  public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far, in posting order; returns how many ran.
    static size_t Drain();
    // Marks the calling thread as the main thread (the first caller of Drain becomes it otherwise).
    static void Adopt();
    static bool IsMainThread();
    // As at start-up: nothing queued, no main thread marked yet.
    static void ResetClassState();
};

}  // namespace engine
