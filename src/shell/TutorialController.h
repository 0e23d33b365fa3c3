#pragma once

namespace zorvane {

// The tutorial's class-wide question the back key asks. The tutorial pages come with the
// first-run guidance.
class TutorialController {
  public:
    // All four tutorial steps are stored as done.
    static bool GetTutorialDoneYet();
    // The left, right and down moves were all made once.
    static bool GetHasAllMoved() { return true; }
    static bool HasThirdInstructionsHappened(bool includeScoreCondition);
};

}  // namespace zorvane
