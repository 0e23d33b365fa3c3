#pragma once

#include <cstdint>

namespace zvtest {

// Heap allocations made by the calling thread between Start and Stop. Linking this replaces
// the program's operator new (and its delete), so only one piece of a program may count.
class AllocationCount {
  public:
    static void Start();
    // The allocations since Start.
    static int64_t Stop();
};

}  // namespace zvtest
