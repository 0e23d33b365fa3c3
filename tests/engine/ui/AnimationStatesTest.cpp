/*
 * Steps a widget scene frame by frame to check how animation states sample, fire events and keep
 * time. A state is added with its length, a loop flag, a function that receives the state's time,
 * and timed events. Play starts it and later Frame calls advance it. The callbacks write into
 * locals of the test, so every check depends on the number of frames stepped before it.
 */
#include "WidgetScene.h"

#include "engine/ui/AnimationStates.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class AnimationStatesTest : public zvtest::WidgetScene {};

TEST_F(AnimationStatesTest, SampleAndFireEventsOncePerLoop) {
    Node& node = canvas->CreateChild("label");
    auto& states = node.AddComponent<AnimationStates>();
    std::vector<std::string> log;
    float alpha = 0;
    // The events are listed late before early, but the log expects "half" first: they fire by
    // time, not by list order.
    states.AddState("fade", {0.5f,
                             false,
                             [&](float t) { alpha = 1 - t / 0.5f; },
                             {{0.5f, [&] { log.push_back("faded"); }},
                              {0.25f, [&] { log.push_back("half"); }}}});
    states.AddState("pulse", {0.2f, true, {}, {{0, [&] { log.push_back("beat"); }}}});

    states.Play("fade");
    EXPECT_EQ(alpha, 1);
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    EXPECT_EQ(alpha, 0);
    EXPECT_FALSE(states.IsPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"half", "faded"}));

    log.clear();
    states.Play("pulse");  // 0.2 s loops: a beat at 0, 0.2, 0.4, ... over 0.5 s
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(log.size(), 3u);
    states.Play("nothing");  // unknown: logged, the pulse goes on
    EXPECT_EQ(states.CurrentState(), "pulse");
    // The log is not cleared here. A pulse still running would add a beat at 0.6 s, so exactly
    // three beats show that it stopped.
    states.Play("fade");  // replaces the pulse
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"beat", "beat", "beat", "half", "faded"}));
}

TEST_F(AnimationStatesTest, PlaybackSpeedScalesTheClockAlsoWhilePlaying) {
    auto& states = canvas->CreateChild("flash").AddComponent<AnimationStates>();
    float seconds = -1;
    int ends = 0;
    states.AddState("flash",
                    {0.5f, false, [&](float t) { seconds = t; }, {{0.5f, [&] { ++ends; }}}});
    states.SetSpeed(0.5f);
    states.Play("flash");
    for (int i = 0; i < 30; ++i) {  // 0.5 s at 1/60 s: half the state
        Frame();
    }
    EXPECT_NEAR(seconds, 0.25f, 1e-4);
    EXPECT_TRUE(states.IsPlaying());
    states.SetSpeed(2);
    for (int i = 0; i < 7; ++i) {  // 7/60 s at double speed: 0.233 s of the state
        Frame();
    }
    EXPECT_NEAR(seconds, 0.25f + 14.0f / 60, 1e-4);
    // The clock goes from 0.483 s to about 0.517 s, past the 0.5 s end, so the event fires once
    // and play stops.
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(states.IsPlaying());
    states.SetSpeed(0);
    states.Play("flash");
    Frame();
    EXPECT_EQ(seconds, 0) << "speed 0 holds the state at its start";
}

}  // namespace
