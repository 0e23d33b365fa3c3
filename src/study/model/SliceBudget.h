#pragma once

#include <chrono>
#include <cstddef>

namespace zorvane {

// The time one frame's slice of a list build may take, so a build that still has to make its
// searchable texts (about 10 µs an item the first time) never holds a frame up; the clock is
// read every 64 items.
class SliceBudget {
  public:
    static constexpr std::chrono::microseconds perFrame{3000};

    explicit SliceBudget(std::chrono::microseconds budget = perFrame)
        : deadline(std::chrono::steady_clock::now() + budget) {}

    bool IsSpent(size_t itemsDone) const {
        return itemsDone % 64 == 63 && std::chrono::steady_clock::now() > deadline;
    }

  private:
    std::chrono::steady_clock::time_point deadline;
};

}  // namespace zorvane
