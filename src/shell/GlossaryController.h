#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

class GlossaryPopUp;

// Opens the glossary pop-up on one of its tabs, from the menu or from the running game, and
// remembers the latter so that an outside close resumes play.
class GlossaryController : public engine::Behaviour {
  public:
    // Set when the glossary was opened from a running game: an outside close resumes play.
    bool wasOpenedFromGame = false;
    // The next opening of the new kanji and words skips the level-up caption.
    bool doNotShowLevelUp = false;

    void SetOpenedFromGameFlag(bool b);
    bool WasOpenedFromGame() const { return wasOpenedFromGame; }
    void SetDoNotShowLevelUpFlag(bool b) { doNotShowLevelUp = b; }
    bool DoNotShowLevelUpFlag() const { return doNotShowLevelUp; }

    // Each switches to the menu and opens the glossary with the dimming panel on its tab.
    void OpenHistory();
    // On the list (0) or the paste box (1).
    void OpenFavorites(int showImportPanel);
    // On the deck's list, or on its new kanji and words with the level-up caption (unless told
    // not to once).
    void OpenLearningList(bool showWordList);
    void OpenBonusWordsList();

  private:
    GlossaryPopUp* Open(int tab);
};

}  // namespace zorvane
