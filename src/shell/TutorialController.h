#pragma once

namespace zorvane {

// The tutorial's class-wide question the back key asks. The tutorial pages come with the
// first-run guidance.
class TutorialController {
  public:
    // All four tutorial steps are stored as done.
    static bool GetTutorialDoneYet();
};

}  // namespace zorvane
