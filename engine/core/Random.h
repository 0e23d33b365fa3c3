#pragma once

#include "engine/core/RandomStream.h"

#include <cstdint>

namespace engine {

// The process's two streams, seeded together. Gameplay (kanji deals, quizzes, shuffles) draws
// from one, decoration (particles, shakes, drifting backgrounds) from the other, so how much
// decoration is on screen never changes what the game deals for a seed. The static draws are
// the gameplay stream's.
class Random {
  public:
    static constexpr uint32_t DEFAULT_SEED = 0;

    // Seeds both streams (the program's --seed; tests).
    static void InitState(uint32_t seed);
    static RandomStream& Gameplay();
    static RandomStream& Decoration();

    static int Range(int minInclusive, int maxExclusive) {
        return Gameplay().Range(minInclusive, maxExclusive);
    }
    static float Range(float min, float max) { return Gameplay().Range(min, max); }
    static float Value() { return Gameplay().Value(); }
    static uint32_t NextUInt() { return Gameplay().NextUInt(); }

    // Both streams from DEFAULT_SEED.
    static void ResetClassState() { InitState(DEFAULT_SEED); }
};

}  // namespace engine
