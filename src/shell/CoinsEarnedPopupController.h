#pragma once

namespace zorvane {

// The coins pop-up's entry point. Until the item store's pop-up is built, Activate credits
// nothing and only counts the calls, so callers can be tested.
class CoinsEarnedPopupController {
  public:
    static inline int activations = 0;
    static inline int lastAmount = 0;

    static void Activate(int amount) {
        ++activations;
        lastAmount = amount;
    }
    static void ResetClassState() { activations = lastAmount = 0; }
};

}  // namespace zorvane
