/*
 * Replaces the global operator new with one that counts while the calling thread has counting
 * switched on. The total is shared by the threads, the switch and the starting value are per
 * thread, and Stop returns the growth since Start.
 */
#include "tests/support/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int64_t> allocations{0};
thread_local bool isCounting = false;
thread_local int64_t atStart = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (isCounting) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc may return null for zero bytes, which would look like exhausted memory here, so one
    // byte is requested.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// The pair of the operator new above, which takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace zvtest {

void AllocationCount::Start() {
    atStart = allocations.load();
    isCounting = true;
}

int64_t AllocationCount::Stop() {
    isCounting = false;
    return allocations.load() - atStart;
}

}  // namespace zvtest
