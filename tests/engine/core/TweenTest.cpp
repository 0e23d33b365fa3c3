/*
 * Follows single tweens from creation to their end: easing, delays, loops, pausing, killing, lost
 * targets, rival tweens and shakes. The tests hand the engine a getter and a setter, advance it by
 * hand and compare the value and the recorded events. A tween reads its start value when it begins
 * to play, not when it is made. Of two tweens keyed to the same property, the one that started
 * last does the writing. The engine is shared by the whole program, so the fixture resets it
 * around each test.
 */
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { TweenEngine::Reset(); }
    void TearDown() override { TweenEngine::Reset(); }

    static void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            // Passes the same step as scaled time and as real time; a test that needs them to
            // differ calls Update itself.
            TweenEngine::Update(dt, dt);
        }
    }

    // A float tween of `value`, keyed to it as its property.
    Tween Move(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetProperty(&value);
    }

    float value = 0;
    std::vector<std::string> events;
};

TEST_F(TweenTest, PlaysWithOutQuadByDefaultAndEndsExactly) {
    Tween tween = Move(0.7f, 1.0f)
                      .OnStart([&] { events.push_back("start"); })
                      .OnComplete([&] { events.push_back("complete"); })
                      .OnKill([&] { events.push_back("kill"); });
    int updates = 0;
    tween.OnUpdate([&] { ++updates; });
    Step(5);
    // At half time the default easing has covered 1 - 0.5 * 0.5 = 0.75 of the way.
    EXPECT_NEAR(value, 0.7f * 0.75f, 1e-5f);
    EXPECT_TRUE(tween.IsActive());
    Step(5);
    // Compared exactly: the last frame has to land on the end value itself, not on a rounded
    // result near it.
    EXPECT_EQ(value, 0.7f);
    // One update callback per frame, the finishing frame included.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenEngine::ActiveCount(), 0u);

    // A handle to a finished tween is inert.
    tween.SetEase(Ease::Linear).OnComplete([&] { events.push_back("late"); }).Kill(true);
    Step(5);
    EXPECT_EQ(events.size(), 3u);
    // A handle that never had a tween takes the same calls without effect.
    Tween().SetDelay(1).Complete();
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItStarts) {
    Move(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(3);
    // Nothing is written during the delay.
    EXPECT_EQ(value, 0);
    value = 4;  // changed during the delay: the tween starts from here
    Step(3);
    // At 0.6 s the tween has played for 0.1 s, a tenth of the way over the 6 that separate 4 from
    // 10.
    EXPECT_NEAR(value, 4 + 6 * 0.1f, 1e-4f);
    Step(10);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    struct Case {
        int loops;
        LoopType type;
        float midway;  // after 1.5 loops
        float end;
    };
    // Over 10 units a loop, 1.5 loops stand at 5 whether the second one restarts or runs
    // backwards; the incremental type adds the finished loop, 10 + 5 = 15. A yoyo ends at the
    // start value after an even number of loops and at the end value after an odd one.
    const Case cases[] = {
        {2, LoopType::Restart, 5, 10},
        {2, LoopType::Yoyo, 5, 0},
        {3, LoopType::Yoyo, 5, 10},
        {3, LoopType::Incremental, 15, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        TweenEngine::Reset();
        value = 0;
        int completions = 0;
        Move(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        Step(15);
        EXPECT_NEAR(value, c.midway, 1e-4f);
        Step(30);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheLoop) {
    bool completed = false;
    Tween tween = Move(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    Step(135);  // half way into loop 13, which plays backwards
    EXPECT_TRUE(tween.IsActive());
    // The tolerance is wider here because 135 added steps of 0.1 build up rounding error.
    EXPECT_NEAR(value, 5, 1e-3f);
    // An endless tween has no last loop, so completing it goes to the end of the loop being
    // played. This one runs backwards and so ends at the start value, 0.
    tween.Complete();
    EXPECT_TRUE(completed);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    Move(2, 0.5f).SetRelative();
    Step(5);
    // From a start of 3, the end of 2 counts as an offset and gives 5.
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, IndependentUpdateRunsWhileTheTimeScaleIsZero) {
    float scaled = 0;
    Move(1, 1).SetUpdate(true);
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1);
    for (int i = 0; i < 10; ++i) {
        // The first argument is scaled time and the second is real time: the game stands still
        // while one real second passes.
        TweenEngine::Update(0, 0.1f);
    }
    EXPECT_EQ(value, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenTest, VectorsAndColoursInterpolateEveryComponent) {
    Vector2 v2;
    Vector3 v3{1, 1, 1};
    Color color = Color::Black();
    Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{10.4f, -3}, 1)
        .SetEase(Ease::Linear)
        .SetSnapping();
    Tween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 5, -1}, 1)
        .SetEase(Ease::Linear);
    Tween::To([&] { return color; }, [&](Color c) { color = c; }, Color::Clear(), 1)
        .SetEase(Ease::Linear);
    Step(5);
    EXPECT_EQ(v2, (Vector2{5, -2}));  // (5.2, -1.5) snapped
    // Halfway from 1 to 5 is 3, and halfway from 1 to -1 is 0.
    EXPECT_NEAR(v3.y, 3, 1e-5f);
    EXPECT_NEAR(v3.z, 0, 1e-5f);
    EXPECT_NEAR(color.a, 0.5f, 1e-5f);
    Step(5);
    // Snapping holds for the end value too, so 10.4 becomes 10.
    EXPECT_EQ(v2, (Vector2{10, -3}));
    EXPECT_EQ(v3, (Vector3{3, 5, -1}));
    EXPECT_EQ(color, Color::Clear());
}

TEST_F(TweenTest, TheTweenStartedLastOnAPropertyWinsAndTheOlderStillCompletes) {
    bool olderDone = false;
    Move(100, 2).SetEase(Ease::Linear).OnComplete([&] { olderDone = true; });
    Step(5);
    EXPECT_NEAR(value, 25, 1e-3f);
    // Shares the property key with the tween above and takes the value over at 25, while that one
    // still has 1.5 s to run.
    Move(-10, 0.5f).SetEase(Ease::Linear);
    Step(5);
    EXPECT_EQ(value, -10);
    Step(10);  // the older one runs out later but writes nothing more
    EXPECT_EQ(value, -10);
    EXPECT_TRUE(olderDone);
}

TEST_F(TweenTest, ANewerTweenTakesOverOnlyOnceItStartsAndOnlyItsChannels) {
    Vector3 position;
    float other = 0;
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1).SetProperty(&other);
    Tween::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{10, 10, 0}, 1)
        .SetEase(Ease::Linear)
        .SetProperty(&position);
    // Claims only the y channel of the vector that the tween above writes as a whole, and does so
    // after 0.5 s.
    Tween::To([&] { return position.y; }, [&](float y) { position.y = y; }, -10.0f, 1)
        .SetEase(Ease::Linear)
        .SetProperty(&position, TweenProperty::Y)
        .SetDelay(0.5f);
    Step(3);
    EXPECT_NEAR(position.x, 3, 1e-4f);  // the delayed one has not started: no take-over yet
    EXPECT_NEAR(position.y, 3, 1e-4f);
    // Reaches 1 s. The older tween writes the vector in one piece, so losing y stops its x as
    // well; had it gone on, x would now be 10.
    Step(7);
    EXPECT_NEAR(position.x, 5, 1e-4f);  // taken over at 0.5 s: the older one stopped writing
    Step(10);
    EXPECT_EQ(position.y, -10);
    EXPECT_EQ(other, 1);  // another property is not affected
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float value;
        std::vector<std::string> events;
    };
    // After half of the second, the value is 5. A plain kill leaves it there and skips the
    // completion callback; a kill with completion goes to 10 and reports completion before the
    // kill.
    const Case cases[] = {
        {false, 5, {"kill"}},
        {true, 10, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        TweenEngine::Reset();
        value = 0;
        events.clear();
        Tween tween = Move(10, 1).SetEase(Ease::Linear);
        tween.OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
            events.push_back("kill");
        });
        Step(5);
        tween.Kill(c.complete);
        // More than the time that was left, to show that a killed tween neither writes nor calls
        // back again.
        Step(10);
        EXPECT_NEAR(value, c.value, 1e-4f);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, CompleteBeforeTheStartRunsEveryCallbackOnce) {
    Tween tween = Move(10, 1).SetDelay(5);
    tween.OnStart([&] { events.push_back("start"); }).OnComplete([&] {
        events.push_back("complete");
    });
    // Called while the 5 s delay has not even begun to run down. The delay is skipped, and the
    // start callback still comes before the completion.
    tween.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTest, ADestroyedTargetIsNeverWrittenButTheCompletionStillComesOnTime) {
    auto target = std::make_shared<int>(0);
    int writes = 0;
    int updates = 0;
    bool completed = false;
    Tween::To([&] { return value; },
              [&](float v) {
                  value = v;
                  ++writes;
              },
              10.0f, 1)
        .SetTarget(target)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { completed = true; });
    Step(3);
    target.reset();
    // Time keeps counting for the lost target. This reaches 0.9 s with no further write or update
    // callback, so both counts stay at the 3 from before.
    Step(6);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);  // not early
    Step(1);
    EXPECT_TRUE(completed);

    // An endless tween of a destroyed target would never complete: it is killed.
    auto loopTarget = std::make_shared<int>(0);
    bool killed = false;
    Move(1, 1).SetLoops(-1).SetTarget(loopTarget).OnKill([&] { killed = true; });
    Step(1);
    loopTarget.reset();
    // The first update after the target is gone is enough to kill it.
    Step(1);
    EXPECT_TRUE(killed);
    EXPECT_EQ(TweenEngine::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTargetsTweens) {
    auto a = std::make_shared<int>(0);
    auto b = std::make_shared<int>(0);
    float other = 0;
    Move(10, 1).SetTarget(a).OnComplete([&] { events.push_back("a"); });
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1).SetTarget(b);
    Step(2);
    // The result is the number of tweens stopped. Passing true completes the tween first, so the
    // value jumps to 10 and the callback runs.
    EXPECT_EQ(TweenEngine::KillTweensOf(a, true), 1u);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"a"}));
    EXPECT_EQ(TweenEngine::KillTweensOf(a), 0u);
    Step(8);
    EXPECT_EQ(other, 10);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileTheEngineRuns) {
    Tween second;
    Tween first = Move(1, 0.2f).OnComplete([&] {
        events.push_back("first");
        // Chained: starts from the next frame, reading the first one's end.
        second =
            Move(3, 0.2f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("second"); });
    });
    // Moves no real value: the getter and the empty setter only give the engine something to run.
    Tween suicidal = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1);
    // Kills itself from its own callback during the first update, while the engine is working on
    // it.
    suicidal.OnUpdate([&] { suicidal.Kill(); }).OnComplete([&] { events.push_back("never"); });
    Tween thrower = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f);
    // The exception must not leave the engine's update: the other tweens go on, and this one is
    // still removed.
    thrower.OnComplete([] { throw std::runtime_error("boom"); });
    Step(2);
    // The second tween was made during this same update and has not moved the value yet.
    EXPECT_EQ(value, 1);
    Step(1);
    // Half of the second tween's 0.2 s: halfway from the 1 it read at its start to 3.
    EXPECT_NEAR(value, 2, 1e-4f);
    Step(1);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(suicidal.IsActive());
    EXPECT_EQ(TweenEngine::ActiveCount(), 0u);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    Tween tween = Move(10, 1).SetEase(Ease::Linear);
    Step(3);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // These steps do not count. The tween waits at 0.3 s, and the seven steps after Play take it
    // to 1 s.
    Step(5);
    EXPECT_NEAR(value, 3, 1e-4f);
    tween.Play();
    Step(7);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, ShakesSwingWithinTheirStrengthAndEndAtTheStart) {
    // A fixed seed makes the swings the same in each run, so the limits below do not depend on
    // luck.
    Random::InitState(7);
    Vector3 position{1, 2, 3};
    // Lasts 1 s with a strength of its own for each axis; z has none and has to stay still.
    auto shake = [&](bool fadeOut) {
        return Tween::Shake([&] { return position; }, [&](Vector3 v) { position = v; }, 1,
                            Vector3{0.5f, 0.25f, 0}, 10, 90, fadeOut);
    };
    shake(true);
    float early = 0;  // largest swing, as a share of the strength, in the first and last fifth
    float late = 0;
    // Stops after 49 steps, at 0.98 s, so that the swing is measured before the last step puts the
    // position back.
    for (int i = 1; i < 50; ++i) {
        Step(1, 0.02f);
        const Vector3 offset = position - Vector3{1, 2, 3};
        EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 0.25f + 1e-5f);
        EXPECT_EQ(offset.z, 0);
        // Dividing by the strength makes both axes count alike: a full swing along one of them has
        // length 1.
        const float share = Vector2{offset.x / 0.5f, offset.y / 0.25f}.Length();
        if (i <= 10) {
            early = std::max(early, share);
        } else if (i >= 40) {
            late = std::max(late, share);
        }
    }
    EXPECT_GT(early, 0.7f);
    EXPECT_LT(late, 0.3f);  // faded out
    Step(1, 0.02f);
    EXPECT_EQ(position, (Vector3{1, 2, 3}));

    // The same seed gives the same shake.
    std::vector<float> runs[2];
    for (auto& run : runs) {
        // The seed and the start position are set again before the shake is made, so both runs
        // begin from the same state.
        Random::InitState(11);
        position = {1, 2, 3};
        shake(false);
        for (int i = 0; i < 10; ++i) {
            Step(1, 0.05f);
            run.push_back(position.x);
        }
        // Only 0.5 s of the shake has played; dropping it keeps it from writing to the position
        // during the next run.
        TweenEngine::Reset();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace engine
