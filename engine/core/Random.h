#pragma once

#include <cstdint>

namespace engine {

// The one generator every draw and shuffle uses. Deterministic for a seed on every machine:
// xoshiro128** with our own range mapping (std distributions differ between libraries).
class Random {
  public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    // Float in [0, 1].
    static float Value();
    static uint32_t NextUInt();
};

}  // namespace engine
