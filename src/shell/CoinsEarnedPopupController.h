#pragma once

#include <string>

namespace zorvane {

// The coins pop-up's entry points. Until the item store's pop-up is built they show nothing:
// the coins that come with a message are credited at once, and the calls are recorded.
class CoinsEarnedPopupController {
  public:
    enum class BOX_TYPE { COIN = 0, TROPHY = 1 };

    static inline int activations = 0;
    static inline int lastAmount = 0;
    static inline std::string lastText;
    static inline float lastDelay = 0;

    static void Activate(int amount);
    static void ActivateWithDelay(float delaySeconds, std::string text, BOX_TYPE boxType,
                                  int coinsAdded, int rightMargin);
    static void ResetClassState() {
        activations = lastAmount = 0;
        lastText.clear();
        lastDelay = 0;
    }

  private:
    static void Record(int coinsAdded, std::string text);
};

}  // namespace zorvane
