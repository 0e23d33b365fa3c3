/*
 * Runs coroutines through whole frames and checks when they resume, what stops them and whether
 * their frames are destroyed. The tests start routines on a behaviour, step the headless runner
 * and compare the shared log or the live counter with what is expected. A guard inside a routine
 * raises the counter while its frame exists, so zero means that stopping or finishing has freed
 * the frame. A routine runs up to its first wait inside the start call itself; later parts run
 * during the steps, which last 0.1 s here.
 */
#include "engine/core/Pending.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

struct Host : engine::Behaviour {};

struct Routines : testing::Test, zvtest::SceneFixture {
    Host& host = scene.CreateNode("host").AddComponent<Host>();

    void Note(const std::string& what) { log.push_back(what); }
};

// The awaiter and the text are taken by value, so they live in the coroutine frame and outlast the
// caller's temporaries. The fixture is only referenced and has to outlive the routine.
engine::Routine WaitThenNote(Routines& t, engine::RoutineAwaiter wait, std::string what) {
    zvtest::FrameGuard guard(t.alive);
    co_await std::move(wait);
    t.Note(what);
}

TEST_F(Routines, GameTimeWaitsStopAtTimeScaleZeroAndRealTimeWaitsDoNot) {
    host.StartRoutine(WaitThenNote(*this, engine::Wait(0.5), "game"));
    host.StartRoutine(WaitThenNote(*this, engine::WaitRealtime(0.5), "real"));
    engine::Time::timeScale = 0;
    Step(10);  // one real second, no game time
    EXPECT_THAT(log, ElementsAre("real"));
    engine::Time::timeScale = 1;
    // Four steps make 0.4 game seconds, short of the 0.5 asked for; the time spent at scale zero
    // did not count.
    Step(4);
    EXPECT_THAT(log, ElementsAre("real"));
    Step(1);  // 0.5 game seconds after the start, summed from 0.1 steps
    EXPECT_THAT(log, ElementsAre("real", "game"));
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, ShortWaitsNeverEndInTheFrameTheyBegan) {
    struct Starter : engine::Behaviour {
        Routines* t = nullptr;
        void Update() override {
            // Starts the routines once, in the middle of the first frame, so a wait that ended too
            // early would show in that frame's log.
            if (engine::Time::frameCount == 1) {
                StartRoutine(WaitThenNote(*t, engine::NextFrame(), "next"));
                StartRoutine(WaitThenNote(*t, engine::Wait(0), "wait0"));
                StartRoutine(WaitThenNote(*t, engine::Until([] { return true; }), "until"));
                StartRoutine(WaitThenNote(*t, engine::EndOfFrame(), "eof"));
            }
        }
    };
    scene.CreateNode("starter").AddComponent<Starter>().t = this;
    Step();
    EXPECT_THAT(log, ElementsAre("eof"));
    Step();
    // The three waits that went over to the second frame end in the order in which they were
    // started.
    EXPECT_THAT(log, ElementsAre("eof", "next", "wait0", "until"));
}

TEST_F(Routines, ResumePointsFallInTheirPlaceInTheFrame) {
    struct Marks : engine::Behaviour {
        Routines* t = nullptr;
        void Update() override { t->Note("Update"); }
        void LateUpdate() override { t->Note("LateUpdate"); }
    };
    scene.CreateNode("marks").AddComponent<Marks>().t = this;
    // Takes a function rather than an awaiter because each pass needs a fresh one. The coroutine
    // reads the captured pointer through the lambda object, so the lambda stays a named local
    // while frames are stepped.
    auto loopOf = [this](engine::RoutineAwaiter (*wait)(), std::string what) -> engine::Routine {
        for (;;) {
            co_await wait();
            Note(what);
        }
    };
    host.StartRoutine(loopOf(&engine::NextFrame, "next"));
    host.StartRoutine(loopOf(&engine::EndOfFrame, "eof"));
    // A delay of 0 does not call back at once: the note comes during the step, after "next" and
    // before LateUpdate.
    host.Invoke([this] { Note("invoke"); }, 0);
    Step();
    EXPECT_THAT(log, ElementsAre("Update", "next", "invoke", "LateUpdate", "eof"));
}

TEST_F(Routines, UntilPollsEachFrame) {
    bool open = false;
    // The condition holds the flag by reference and is asked anew in later frames, so setting the
    // flag is all it takes to resume.
    host.StartRoutine(WaitThenNote(*this, engine::Until([&] { return open; }), "opened"));
    Step(3);
    EXPECT_TRUE(log.empty());
    open = true;
    Step();
    EXPECT_THAT(log, ElementsAre("opened"));
}

TEST_F(Routines, StopWithTheirOwnerAndByHandleDestroyingTheirFrames) {
    engine::Node& other = scene.CreateNode("other");
    auto& owner = other.AddComponent<Host>();
    auto forever = [this]() -> engine::Routine {
        zvtest::FrameGuard guard(alive);
        for (;;) {
            // The wait is as long as one default step, so a running routine notes one tick per
            // step.
            co_await engine::Wait(0.1);
            Note("tick");
        }
    };

    engine::RoutineHandle byHandle = host.StartRoutine(forever());
    EXPECT_TRUE(byHandle.IsRunning());
    host.StopRoutine(byHandle);
    EXPECT_FALSE(byHandle.IsRunning());
    EXPECT_EQ(alive, 0) << "a stopped routine's frame must be destroyed";

    host.StartRoutine(forever());
    host.StartRoutine(forever());
    host.StopAllRoutines();
    EXPECT_EQ(alive, 0);

    // Disabling the behaviour alone keeps its routines; deactivating the node stops them.
    owner.StartRoutine(forever());
    owner.SetEnabled(false);
    // Two steps give two ticks, which shows that the disabled behaviour's routine is still
    // running.
    Step(2);
    EXPECT_EQ(log.size(), 2u);
    other.SetActive(false);
    // Checked without a step: deactivation destroys the frame at once, not in the next frame.
    EXPECT_EQ(alive, 0);
    Step(2);
    EXPECT_EQ(log.size(), 2u);

    // Starting on an inactive node is refused.
    EXPECT_FALSE(owner.StartRoutine(forever()));
    EXPECT_EQ(alive, 0);

    // Destroyed owner.
    other.SetActive(true);
    owner.StartRoutine(forever());
    engine::Destroy(other);
    Step();
    EXPECT_EQ(alive, 0);
    // The scene's own list has to let go of the routine too, not only the coroutine frame.
    EXPECT_EQ(scene.routines().Count(), 0u);
}

// A coroutine frame may only be destroyed while it is suspended. A routine that stops its own
// owner therefore runs on to its next wait, and the stop takes hold there.
TEST_F(Routines, ARoutineMayStopItselfAndItsOwner) {
    auto selfStopping = [this]() -> engine::Routine {
        zvtest::FrameGuard guard(alive);
        co_await engine::NextFrame();
        host.node().SetActive(false);  // stops this very routine at its next wait
        Note("went on to the next wait");
        co_await engine::NextFrame();
        Note("must not run");
    };
    host.StartRoutine(selfStopping());
    Step(3);
    EXPECT_THAT(log, ElementsAre("went on to the next wait"));
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, ALambdaStartedAsATemporaryKeepsItsCaptures) {
    std::string word = "kept";
    // The lambda is passed uncalled. A coroutine lambda reads its captures through the lambda
    // object, so that object has to be kept for as long as the routine runs.
    host.StartRoutine([this, copy = word]() -> engine::Routine {
        co_await engine::NextFrame();
        Note(copy);  // the lambda object itself is long gone from the caller
    });
    Step(2);
    EXPECT_THAT(log, ElementsAre("kept"));
}

// Yields 1 to upTo. With upTo at 0 it ends without a yield, and the awaiting routine gets an empty
// optional.
engine::ValueRoutine<int> Counts(Routines& t, int upTo) {
    zvtest::FrameGuard guard(t.alive);
    for (int i = 1; i <= upTo; ++i) {
        co_yield i;
    }
}

TEST_F(Routines, NestedRoutineRunsToItsEndAndGivesItsLastYield) {
    auto outer = [this]() -> engine::Routine {
        const int startFrame = engine::Time::frameCount;
        std::optional<int> last = co_await Counts(*this, 3);
        // Three yields cost a frame each, so the outer routine goes on three frames after it
        // began, holding the last value, 3.
        Note("last=" + std::to_string(last.value_or(-1)) +
             " frames=" + std::to_string(engine::Time::frameCount - startFrame));
        std::optional<int> none = co_await Counts(*this, 0);
        Note(none ? "value" : "none");
    };
    host.StartRoutine(outer());
    Step(5);
    EXPECT_THAT(log, ElementsAre("last=3 frames=3", "none"));
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, StoppingTheOuterRoutineDestroysTheNestedOne) {
    auto outer = [this]() -> engine::Routine {
        zvtest::FrameGuard guard(alive);
        co_await Counts(*this, 100);
    };
    host.StartRoutine(outer());
    Step(2);
    // One guard sits in the outer frame and one in the nested frame; stopping the outer routine
    // has to release both.
    EXPECT_EQ(alive, 2);
    host.StopAllRoutines();
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutineAndReachesTheAwaitingCaller) {
    auto thrower = []() -> engine::Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("inner");
    };
    auto catcher = [this, thrower]() -> engine::Routine {
        try {
            // The exception thrown in the nested routine comes out of this co_await, a frame after
            // the start, so a plain try block can catch it.
            co_await thrower();
        } catch (const std::runtime_error& e) {
            Note(std::string("caught ") + e.what());
        }
    };
    auto uncaught = [thrower]() -> engine::Routine { co_await thrower(); };
    host.StartRoutine(catcher());
    // Nothing catches here, so the exception ends this routine. The frame loop must survive it and
    // still resume the waiting routine started next.
    engine::RoutineHandle failing = host.StartRoutine(uncaught());
    host.StartRoutine(WaitThenNote(*this, engine::Wait(0.3), "others go on"));
    Step(4);
    EXPECT_THAT(log, ElementsAre("caught inner", "others go on"));
    EXPECT_FALSE(failing.IsRunning());
}

TEST_F(Routines, AWaitConditionThrowingAnythingStopsOnlyItsRoutine) {
    // Throws an int on purpose: a handler for std::exception alone would let it out into the frame
    // loop.
    engine::RoutineHandle failing =
        host.StartRoutine(WaitThenNote(*this, engine::Until([]() -> bool { throw 7; }), "never"));
    host.StartRoutine(WaitThenNote(*this, engine::NextFrame(), "next"));
    Step();
    EXPECT_THAT(log, ElementsAre("next"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, PendingResumesWithItsValueAndIsSafeAfterAStop) {
    engine::Pending<std::string> reply;
    // Each routine holds its own copy of the pending, yet resolving the original reaches it, so
    // copies share one state.
    auto awaits = [this](engine::Pending<std::string> pending) -> engine::Routine {
        zvtest::FrameGuard guard(alive);
        std::string value = co_await pending;
        Note("got " + value);
    };
    host.StartRoutine(awaits(reply));
    engine::RoutineHandle stopped = host.StartRoutine(awaits(reply));
    // Stopped while it still waits on the pending; the later Resolve must not resume its destroyed
    // frame.
    host.StopRoutine(stopped);
    Step(2);
    EXPECT_TRUE(log.empty());
    std::string seen;
    // This callback runs inside Resolve, with no step in between, and the second Resolve does not
    // change what it saw.
    reply.Then([&](const std::string& v) { seen = v; });
    reply.Resolve("body");
    reply.Resolve("again");  // ignored
    EXPECT_EQ(seen, "body");
    Step();
    EXPECT_THAT(log, ElementsAre("got body"));

    // Already resolved: no frame lost.
    host.StartRoutine(awaits(reply));
    // Read without a step: awaiting a resolved pending goes straight on, so the routine has
    // finished within the start call.
    EXPECT_THAT(log, ElementsAre("got body", "got body"));
    EXPECT_EQ(alive, 0);
}

}  // namespace
