#pragma once

#include <vector>

namespace zorvane {

// The combo text over the grid.
class ComboView {
  public:
    static inline std::vector<int> shown;
    static void ResetClassState();

    static void AnimateCombo(int combo);
};

}  // namespace zorvane
