#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <string>

namespace zorvane {

// The help pop-up: the maker's page, the questions page, a recommendation mail and a restart
// of the tutorial (shared with the settings pop-up).
class HelpMenu : public engine::Behaviour {
  public:
    // The tutorial was restarted in the game being played; a new game clears it.
    static inline bool hasBeenRunInThisGame = false;
    static void ResetClassState() { hasBeenRunInThisGame = false; }

    void OpenCompanyPage();
    void OpenFAQ();
    void OpenKanaChart();
    void SendShareEmail() { ShareEmail(); }
    void RestartTutorial() { RestartTutorialFrom(node()); }

    static void ShareEmail();
    // The recommendation mail's "mailto:" address.
    static std::string ShareEmailUrl();
    // Clears the four tutorial flags when the current level unlocks fewer than 100 kanji or the
    // tutorial was not restarted in this game yet, so an advanced player restarts it once.
    static void ClearTutorialFlagsWhenDue();
    // The restart from a pop-up: its event and click, the flags when due, then the pop-up
    // closes and play continues.
    static void RestartTutorialFrom(engine::Node& popUp);
};

}  // namespace zorvane
