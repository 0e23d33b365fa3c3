#include "src/grid/controller/round/RoundTimer.h"
#include "src/grid/controller/round/RoundWaits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zorvane::RoundTimer;
using zorvane::RoundWaits;
using Sum = RoundTimer::Sum;

constexpr float frameTime = 1.0f / 120;
constexpr int startFrame = 100;

// The frame (counted from the one it was started in) whose update ends the timer, -1 never
// within ten seconds.
int EndingFrame(RoundTimer timer) {
    for (int frame = startFrame; frame < startFrame + 1200; ++frame) {
        if (timer.Advance(frameTime, frame)) {
            return frame - startFrame;
        }
    }
    return -1;
}

// At 120 frames a second each wait ends in the frame the view's animation of it ends: a tween
// started now moves this frame; a routine's first step waits for the next; the merge's emphasis
// sums its frames in single precision and so takes 91 frames for 0.75 s, and the flip starts in
// the frame after it.
TEST(RoundTimerTest, EachWaitEndsInTheFrameItsAnimationEnds) {
    struct Case {
        std::string name;
        RoundTimer timer;
        int frame;
    };
    const Case cases[] = {
        {"a swap's tween", RoundTimer::Now({RoundWaits::swapTime}), 59},
        {"the picker's close", RoundTimer::Now({RoundWaits::pickerCloseTime}), 44},
        {"a sideways step", RoundTimer::Now({0.075f}), 8},
        {"a fade from the next frame", RoundTimer::AfterFrame(startFrame, {RoundWaits::vanishTime}),
         60},
        {"an emphasis summed exactly",
         RoundTimer::AfterFrame(startFrame, {RoundWaits::mergeEmphasisTime}), 90},
        {"a merge: emphasis then flip",
         RoundTimer::AfterFrame(startFrame, {RoundWaits::mergeEmphasisTime, Sum::SINGLE},
                                {RoundWaits::vanishTime}),
         151},
        {"fifteen lock steps",
         RoundTimer::AfterFrame(startFrame, {RoundWaits::lockStep, Sum::EXACT, 15}), 135},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndingFrame(c.timer), c.frame) << c.name;
    }
}

TEST(RoundTimerTest, AnEndedTimerStaysEndedAndPausedTimeDoesNotCount) {
    RoundTimer timer = RoundTimer::Now({0.5f});
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_FALSE(timer.Advance(0, frame)) << "a stopped clock moves no wait";
    }
    EXPECT_FALSE(timer.Advance(0.25f, 100));
    EXPECT_TRUE(timer.Advance(0.25f, 101));
    EXPECT_TRUE(timer.Advance(0, 102));
    EXPECT_TRUE(timer.HasEnded());
}

}  // namespace
