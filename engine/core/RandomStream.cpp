/*
 * Expands a 32-bit seed into four words of state and maps its raw draws to integers and floats.
 * Both mappings go through NextUInt, so every kind of draw advances the same state and the order
 * of calls matters.
 */
#include "engine/core/RandomStream.h"

namespace engine {
namespace {

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void RandomStream::Seed(uint32_t seed) {
    // splitmix32 spreads the seed so nearby seeds start far apart.
    for (uint32_t& word : state) {
        seed += 0x9e3779b9u;
        uint32_t z = seed;
        z = (z ^ (z >> 16)) * 0x85ebca6bu;
        z = (z ^ (z >> 13)) * 0xc2b2ae35u;
        word = z ^ (z >> 16);
    }
}

uint32_t RandomStream::NextUInt() {
    auto& s = state;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting: the distance from INT_MIN to INT_MAX does not fit an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift with rejection: unbiased for every span.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span. For a span of 6 it is 4, so low words 0 to 3 are drawn again.
        const uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, and the largest, 0xFFFFFF, gives exactly 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
