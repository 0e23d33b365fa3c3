#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zorvane {

// The message card's class-wide part that the settings reach: its hold time in easy mode and
// what it speaks. The card itself comes with the study screens.
class MessageDisplay {
  public:
    enum class SpeechOrder { EN_JP = 0, JP_EN = 1, EN = 2, JP = 3, NONE = 4 };

    static inline float easyModeIntervalTime = 2.0f;
    static inline bool isPlaying = false;

    // Until the card is built: what was shown, in order, and never still showing.
    static inline std::vector<std::string> displayed;
    static void Display(std::string lexigram);
    static bool IsStillDisplaying() { return false; }
    // Empties the card's queue.
    static void Reset(bool justEnabled);
    static int GetSpeechOrder();
    static void SetSpeechOrder(int speechOrder);
    static void ResetClassState();
};

}  // namespace zorvane
