#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The help pop-up's class-wide part: restarting the tutorial, shared with the settings pop-up.
class HelpMenu : public engine::Behaviour {
  public:
    // The tutorial was restarted in the game being played; a new game clears it.
    static inline bool hasBeenRunInThisGame = false;
    static void ResetClassState() { hasBeenRunInThisGame = false; }

    // Clears the four tutorial flags when the current level unlocks fewer than 100 kanji or the
    // tutorial was not restarted in this game yet, so an advanced player restarts it once.
    static void ClearTutorialFlagsWhenDue();
};

}  // namespace zorvane
