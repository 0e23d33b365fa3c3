#pragma once

#include <array>
#include <cstdint>

namespace engine {

// One stream of draws: xoshiro128** with our own range mapping (std distributions differ between
// libraries), so a seed gives the same draws on every machine.
class RandomStream {
  public:
    explicit RandomStream(uint32_t seed = 0) { Seed(seed); }

    void Seed(uint32_t seed);
    uint32_t NextUInt();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float Range(float min, float max);
    // Float in [0, 1].
    float Value();

  private:
    std::array<uint32_t, 4> state{};
};

}  // namespace engine
