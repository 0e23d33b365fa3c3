/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays them as a unit.
 * The tests build sequences from chained calls, advance the engine by hand and compare the values
 * and a log of named, timed marks with the plan. The engine is shared by the whole program, so the
 * fixture resets it before and after each test. Times in the log come from the fixture's clock:
 * they tell in which frame a callback ran, not its exact place on the timeline.
 */
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
  protected:
    void SetUp() override { TweenEngine::Reset(); }
    void TearDown() override { TweenEngine::Reset(); }

    // Steps of 0.05 s; `log` records what happened at which time.
    void Step(int frames, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) {
            now += dt;
            TweenEngine::Update(dt, dt);
        }
    }
    TweenCore::Callback Mark(std::string name) {
        // Rounds to whole hundredths of a second, because summed steps of 0.05 drift; a mark at
        // 0.3 s reads "@30".
        return [this, name] { log.push_back(name + "@" + std::to_string(std::lround(now * 100))); };
    }
    // The tween refers to the value, which has to stay alive while it plays. Linear easing makes
    // the halfway values easy to work out, and the property key ties tweens of the same value
    // together.
    Tween Move(float& value, float end, float duration) {
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                         duration)
            .SetEase(Ease::Linear)
            .SetProperty(&value);
    }

    // Resetting the engine does not turn this clock back, so marks made after a reset within a
    // test carry on from the earlier time.
    double now = 0;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, PlacesAppendJoinInsertIntervalAndCallbacksOnOneTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence seq = Sequence::Create()
                       .Append(Move(a, 1, 0.5f).OnComplete(Mark("a")))        // 0 .. 0.5
                       .Join(Move(b, 1, 0.25f).OnComplete(Mark("b")))         // 0 .. 0.25
                       .AppendInterval(0.25f)                                 // .. 0.75
                       .AppendCallback(Mark("callback"))                      // 0.75
                       .Append(Move(c, 1, 0.25f).OnStart(Mark("c-start")))    // 0.75 .. 1
                       .Insert(0.1f, Move(d, 1, 0.1f).OnComplete(Mark("d")))  // 0.1 .. 0.2
                       .PrependInterval(0.1f)                                 // everything +0.1
                       .OnComplete(Mark("sequence"));
    // The last append ends at 1 s, and the prepended gap moves all of it back by 0.1 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.1f);
    Step(6);  // 0.3
    // With the 0.1 s shift, both have played 0.2 s: 0.2 / 0.5 is 0.4 and 0.2 / 0.25 is 0.8.
    EXPECT_NEAR(a, 0.4f, 1e-4f);
    EXPECT_NEAR(b, 0.8f, 1e-4f);
    EXPECT_EQ(d, 1);
    Step(16);  // 1.1
    // The callback and the start of "c" fall on the same moment, 0.85 s, and run in the order in
    // which they were appended.
    EXPECT_EQ(log, (std::vector<std::string>{"d@30", "b@35", "a@60", "callback@85", "c-start@85",
                                             "sequence@110"}));
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ALongFrameStillPlaysChildrenInOrderAndChainsTheirValues) {
    float scale = 0;
    Sequence::Create()
        .Append(Move(scale, 1.25f, 0.3f).OnComplete(Mark("grow")))
        .Append(Move(scale, 1, 0.2f).OnStart(Mark("shrink-start")))
        .AppendCallback(Mark("done"));
    Step(8);  // 0.4: half way back from 1.25
    // The second child starts from 1.25, where the first one ended, and not from the 0 that stood
    // there when the sequence was built. Half of the way from 1.25 to 1 is 1.125.
    EXPECT_NEAR(scale, 1.125f, 1e-4f);
    TweenEngine::Reset();
    log.clear();

    float other = 0;
    Sequence::Create()
        .Append(Move(other, 1.25f, 0.3f).OnComplete(Mark("grow")))
        .Append(Move(other, 1, 0.2f).OnStart(Mark("shrink-start")))
        .AppendCallback(Mark("done"));
    // One frame of 2 s jumps over the whole 0.5 s timeline. The children still run one after the
    // other, and the marks read 2.4 s because the clock already stood at 0.4.
    Step(1, 2.0f);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"grow@240", "shrink-start@240", "done@240"}));
}

TEST_F(SequenceTest, LoopsRestartOrYoyoAndRepeatTheCallbacks) {
    struct Case {
        LoopType type;
        float inSecondLoop;  // at 0.8 s
        size_t callbacks;
    };
    // A loop lasts 0.5 s, so 0.8 s is 0.3 s into the second. Restarted, that is 0.05 s into the
    // move from 1 to 2, or 1.2. Played backwards, it is the place at 0.2 s, or 0.8.
    const Case cases[] = {{LoopType::Restart, 1.2f, 3}, {LoopType::Yoyo, 0.8f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TweenEngine::Reset();
        log.clear();
        float value = 0;
        int completions = 0;
        Sequence::Create()
            .AppendCallback(Mark("begin"))
            .Append(Move(value, 1, 0.25f))
            .Append(Move(value, 2, 0.25f))
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completions; });
        Step(16);
        EXPECT_NEAR(value, c.inSecondLoop, 1e-4f);
        Step(15);
        // Both types end at 2, because the third loop of a yoyo runs forwards again.
        EXPECT_EQ(value, 2);
        EXPECT_EQ(completions, 1);
        // Callbacks fire going forward: every loop, or loops 0 and 2 of a yoyo.
        EXPECT_EQ(log.size(), c.callbacks);
    }
}

TEST_F(SequenceTest, NestedSequencesPlayAsOneChild) {
    float x = 0, y = 0;
    Sequence inner =
        Sequence::Create().Append(Move(x, 1, 0.25f)).AppendCallback(Mark("inner")).SetLoops(2);
    Sequence::Create()
        .AppendInterval(0.25f)
        .Append(inner)
        .Append(Move(y, 1, 0.25f).OnComplete(Mark("y")))
        .OnComplete(Mark("outer"));
    Step(20);
    // The inner sequence takes up both of its loops, 0.25 to 0.75 s, so "y" cannot start before
    // 0.75 and ends at 1 s.
    EXPECT_EQ(log, (std::vector<std::string>{"inner@50", "inner@75", "y@100", "outer@100"}));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
}

TEST_F(SequenceTest, KillStopsTheChildrenAndKillWithCompleteRunsTheRestInOrder) {
    for (bool complete : {false, true}) {
        TweenEngine::Reset();
        log.clear();
        now = 0;
        float a = 0, b = 0;
        Sequence seq = Sequence::Create()
                           .Append(Move(a, 1, 0.5f).OnComplete(Mark("a")))
                           .AppendCallback(Mark("callback"))
                           .Append(Move(b, 1, 0.5f).OnComplete(Mark("b")))
                           .OnComplete(Mark("seq"))
                           .OnKill(Mark("kill"));
        Step(5);
        // The kill comes halfway through "a". With completion, the remaining children and
        // callbacks run inside this call in timeline order, which is why their marks all read 0.25
        // s. Without it, only the kill callback runs.
        seq.Kill(complete);
        // Enough time for the rest of the timeline, to show that nothing plays on after the kill.
        Step(20);
        if (complete) {
            EXPECT_EQ(a, 1);
            EXPECT_EQ(b, 1);
            EXPECT_EQ(log, (std::vector<std::string>{"a@25", "callback@25", "b@25", "seq@25",
                                                     "kill@25"}));
        } else {
            EXPECT_NEAR(a, 0.5f, 1e-4f);
            EXPECT_EQ(b, 0);
            EXPECT_EQ(log, (std::vector<std::string>{"kill@25"}));
        }
    }
}

TEST_F(SequenceTest, CompletionsRunWhenTheChildrensTargetsAreGone) {
    auto view = std::make_shared<int>(0);
    float value = 0;
    Sequence::Create()
        .Append(Move(value, 1, 0.5f).SetTarget(view))
        .AppendCallback(Mark("logic"))
        .OnComplete(Mark("done"));
    Step(2);
    // The tween does not keep its target alive. From here on the value is no longer written, but
    // the child still fills its 0.5 s, so the callbacks are not early.
    view.reset();
    const float frozen = value;
    Step(10);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(log, (std::vector<std::string>{"logic@50", "done@50"}));
}

TEST_F(SequenceTest, RefusesTweensThatCannotBePlacedAndIgnoresControlOfNestedOnes) {
    float value = 0;
    Tween running = Move(value, 1, 1);
    Step(1);
    Tween nested = Move(value, 1, 1);
    // The first tween has already started and is refused; only the second takes up time.
    Sequence seq = Sequence::Create().Append(running).Append(nested);
    // A tween belongs to one sequence at most, so the one placed above is refused here.
    Sequence other = Sequence::Create().Append(nested).Append(seq);
    // A sequence inside itself, directly or by way of another as below, would form a cycle of
    // parents and children.
    seq.Append(seq);
    Sequence self = Sequence::Create();
    Sequence inner = Sequence::Create();
    self.Append(inner);
    inner.Append(self);
    EXPECT_FLOAT_EQ(seq.Duration(), 1);    // only `nested`
    EXPECT_FLOAT_EQ(other.Duration(), 1);  // only `seq`
    // A nested tween is driven by its sequence, so its own handle can neither kill nor complete
    // it.
    nested.Kill(true);
    EXPECT_TRUE(nested.IsActive());
    // These steps start the outer sequence and, through it, the nested one.
    Step(2);
    seq.Append(Move(value, 2, 1));  // too late: it has started
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
}

}  // namespace
}  // namespace engine
