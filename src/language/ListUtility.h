#pragma once

#include "engine/core/Random.h"

#include <utility>

namespace zorvane {

// In-place shuffles over the engine's one random generator.
class ListUtility {
  public:
    // Fisher-Yates from the end.
    template <class List>
    static void Shuffle(List& list) {
        ShuffleAfter(list, 0);
    }

    // Shuffles positions shuffleAfterIndex .. last; earlier positions keep their items.
    template <class List>
    static void ShuffleAfter(List& list, int shuffleAfterIndex) {
        int n = static_cast<int>(list.size());
        if (shuffleAfterIndex >= n) {
            return;
        }
        while (n > shuffleAfterIndex + 1) {
            const int k = engine::Random::Range(shuffleAfterIndex, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

}  // namespace zorvane
