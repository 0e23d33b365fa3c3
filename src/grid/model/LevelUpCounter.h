#pragma once

#include <string>

namespace zorvane {

// The levels gained since the round began, as the tutorial's counter shows them: "n/max", n
// counted modulo max ("levelupviewmax", 2 unless set) from the level the round began at
// ("initLevelForCounter").
class LevelUpCounter {
  public:
    // The round begins at the current level.
    static void ResetInitialLevelForCounter();
    // The current level when no round set one.
    static int GetInitialLevelForCounter();
    static int GetLevelUpViewMax();
    // n is the remainder of truncated division, so a level below the round's start counts
    // down; with a maximum of 0 it is the plain difference.
    static std::string CounterText();
};

}  // namespace zorvane
