#pragma once

#include <deque>
#include <optional>
#include <string>

namespace zorvane {

// The coins-earned pop-ups as a queue the pop-up view shows one at a time, oldest first. The
// coins a pop-up tells of are credited to the item store when it is asked for, not when it
// shows: a pop-up still waiting or on screen when the game ends has paid already, and a payer
// that spends something for it (bombs, a streak) changes that before the credit, so the item
// store's one save keeps both. Main thread only.
class CoinsEarnedPopups {
  public:
    // Also the store tab a tap on the pop-up opens.
    enum class BOX_TYPE { COIN = 0, TROPHY = 1 };
    enum class EARN_TYPE { NORMAL = 0, RATING = 1, BOMB_CONVERSION = 2, STREAK = 3 };
    struct CoinsEarnedPopupControllerData {
        std::string text;
        BOX_TYPE boxType = BOX_TYPE::COIN;
        int coinsAdded = 0;  // already credited; for the telling only
    };

    static inline std::deque<CoinsEarnedPopupControllerData> messageQueue;
    // A pop-up is on screen or fading.
    static inline bool isShowing = false;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    // "You just earned\n2 coins\nfor watching an ad!" and the like.
    static std::string Message(int numCoinsAdded, EARN_TYPE earnType);
    static void Activate(int numCoinsAdded, EARN_TYPE earnType);
    // Credits the coins (nothing below 1) and queues the pop-up.
    static void Activate(std::string text, BOX_TYPE boxType, int coinsAdded);
    // The two halves of Activate, for a pop-up that shows later than it pays.
    static void Credit(int coinsAdded);
    static void Queue(CoinsEarnedPopupControllerData popup);
    // The oldest waiting pop-up, which now shows; none while one shows or when none waits.
    static std::optional<CoinsEarnedPopupControllerData> ShowNext();
    // The pop-up on screen is gone, faded or hidden at once; the next may show.
    static void Hidden() { isShowing = false; }
};

}  // namespace zorvane
