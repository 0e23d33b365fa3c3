#pragma once

namespace zorvane {

// The first-run tutorial, told of the player's moves and asked whether a quiz may interrupt.
class RoundTutorial {
  public:
    virtual ~RoundTutorial() = default;
    // Done once: a new game no longer deals the tutorial's word first.
    virtual bool IsDone() const = 0;
    // The kanji and the word lessons have both been given; hints wait for them.
    virtual bool AreKanjiAndWordTutorialsDone() = 0;
    virtual bool GetHasAllMoved() const = 0;
    virtual bool HasThirdInstructionsHappened(bool includeScoreCondition) = 0;
    // A fall step ended: a page left open comes back, else the instructions may start.
    virtual void AfterFallStep() = 0;
    // A fast step; true when it ended the steering lesson, so the fall goes back to normal.
    virtual bool AfterFastStep() = 0;
    virtual void AfterSidewaysMove(int xAmount) = 0;
};

}  // namespace zorvane
