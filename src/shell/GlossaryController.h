#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The glossary's entry points that the frame calls. The glossary pop-up's lists come with the
// study screens; until then opening a list opens the empty glossary pop-up.
class GlossaryController : public engine::Behaviour {
  public:
    // Set when the glossary was opened from a running game: an outside close resumes play.
    bool wasOpenedFromGame = false;

    void SetOpenedFromGameFlag(bool b);
    // Switches to the menu and opens the glossary pop-up with the dimming panel.
    void OpenLearningList(bool showWordList);
};

}  // namespace zorvane
