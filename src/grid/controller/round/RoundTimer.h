#pragma once

#include <array>
#include <cstdint>

namespace zorvane {

// A wait of the round as long as the view's animation of it, so the rule commits in the frame
// the view has shown it, whether a view is there or not. It adds up game time frame by frame,
// as the views do: in stages one after another (a merge's emphasis, then its flip), each
// counted from the frame after the one before it ended.
class RoundTimer {
  public:
    // How a stage adds up the frames: a tween or a timed wait exactly; a frame-by-frame loop in
    // single precision, which on some lengths ends a frame later.
    enum class Sum { EXACT, SINGLE };
    struct Stage {
        float seconds = 0;
        Sum sum = Sum::EXACT;
        // The stage runs this many times over (the meter's lock steps).
        int times = 1;
    };

    // A wait whose animation moves in this frame already (a tween started now).
    static RoundTimer Now(Stage stage);
    // One whose animation starts in the frame after `frame` (a routine's first step).
    static RoundTimer AfterFrame(int frame, Stage first, Stage second = {0, Sum::EXACT, 0});

    // Adds the time of `frame`; true once the last stage has ended.
    bool Advance(float deltaTime, int frame);
    bool HasEnded() const { return stage == count; }

  private:
    std::array<Stage, 2> stages{};
    int count = 0;
    int stage = 0;
    int repeat = 0;
    double elapsed = 0;
    float elapsedSingle = 0;
    // The frame the wait was started in, when its animation only starts after it.
    int idleFrame = -1;
};

}  // namespace zorvane
