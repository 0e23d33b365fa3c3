/*
 * Checks delayed and repeating calls on a behaviour: when they fall due, how they are cancelled,
 * and what disabling, deactivating or destroying the host does to them. Each case schedules calls,
 * advances the fixture by whole frames of 0.1 s, and compares what the calls recorded.
 */
#include "engine/core/Time.h"
#include "tests/engine/core/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

struct Host : engine::Behaviour {};

// The members initialise in the order written: the host needs the node, and the node needs the
// scene from the fixture base.
struct Invokes : testing::Test, zvtest::SceneFixture {
    engine::Node& node = scene.CreateNode("host");
    Host& host = node.AddComponent<Host>();
    std::vector<int> calls;  // frame numbers of the calls
    void Call() { calls.push_back(engine::Time::frameCount); }
};

TEST_F(Invokes, DelayedAndRepeatingCallsFollowGameTime) {
    host.Invoke([this] { Call(); }, 0.3f);
    Step(5);
    EXPECT_THAT(calls, ElementsAre(3));
    calls.clear();
    host.InvokeRepeating([this] { Call(); }, 0.1f, 0.2f);  // at frame 6, then every 2 frames
    Step(2);
    engine::Time::timeScale = 0;  // game time stands still
    Step(3);
    engine::Time::timeScale = 1;
    Step(2);
    // Frame 6 is at 0.6 s. The next call is due at 0.8 s, but game time stays at 0.7 s through
    // frames 8 to 10, so it comes in frame 11.
    EXPECT_THAT(calls, ElementsAre(6, 11));
    EXPECT_TRUE(host.IsInvoking());
    host.CancelInvokes();
    Step(4);
    EXPECT_THAT(calls, ElementsAre(6, 11));
    EXPECT_FALSE(host.IsInvoking());
}

TEST_F(Invokes, CancelOneKeepsTheOthers) {
    const auto first = host.Invoke([this] { calls.push_back(1); }, 0.1f);
    host.Invoke([this] { calls.push_back(2); }, 0.1f);
    host.CancelInvoke(first);
    Step();
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(Invokes, KeepRunningWhileDisabledOrInactiveAndStopAtDestroy) {
    host.InvokeRepeating([this] { Call(); }, 0.1f, 0.1f);
    host.SetEnabled(false);
    Step();
    node.SetActive(false);
    Step();
    // One call came while the behaviour was disabled and one while its node was inactive as well.
    EXPECT_EQ(calls.size(), 2u);
    engine::Destroy(node);
    Step(3);
    EXPECT_EQ(calls.size(), 3u) << "the call of the destroy frame still runs, none after";
}

TEST_F(Invokes, ACallMayScheduleAndCancelOthers) {
    host.Invoke(
        [this] {
            calls.push_back(1);
            host.Invoke([this] { calls.push_back(3); }, 0);
        },
        0.1f);
    const auto doomed = host.Invoke([this] { calls.push_back(99); }, 0.1f);
    // All three calls fall due in the same frame, so this one can stop the doomed call only
    // because calls run by due time, not by the order of scheduling.
    host.Invoke([this, doomed] { host.CancelInvoke(doomed); }, 0.05f);  // earlier: runs first
    Step(2);
    EXPECT_THAT(calls, ElementsAre(1, 3));
}

}  // namespace
