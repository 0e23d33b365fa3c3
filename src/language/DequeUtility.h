#pragma once

#include <cstdint>
#include <iterator>

namespace zorvane::DequeUtility {

class Utility {
  public:
    // The smallest power of two not below x, for 1 .. 2^30; 0 for 0.
    static int32_t ClosestPowerOfTwoGreaterThan(int32_t x) {
        int32_t y = x - 1;
        y |= y >> 1;
        y |= y >> 2;
        y |= y >> 4;
        y |= y >> 8;
        y |= y >> 16;
        return y + 1;
    }

    template <class Range>
    static int Count(const Range& source) {
        return static_cast<int>(std::distance(std::begin(source), std::end(source)));
    }
};

}  // namespace zorvane::DequeUtility
