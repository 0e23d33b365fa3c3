/*
 * Steps the frame loop by hand and checks the order of its phases, its time keeping, its fixed
 * steps, its quitting and the work handed to it by other threads. The fixture supplies the scene,
 * the loop, a clock that the test controls and a shared log; behaviours and callbacks append to
 * the log, and the cases compare it with the expected order.
 */
#include "engine/core/AppEvents.h"
#include "engine/core/MainThread.h"
#include "engine/core/Pending.h"
#include "engine/core/Time.h"
#include "tests/engine/core/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using testing::ElementsAre;

struct FrameLoop : testing::Test, zvtest::SceneFixture {};

// Notes every phase of the frame it can see.
struct Phases : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    void Start() override {
        log->push_back("Start");
        StartRoutine(Each(engine::NextFrame, "routine"));
        StartRoutine(Each(engine::EndOfFrame, "endOfFrame"));
        // Even with no delay this call is not made in the frame of Start: the test clears the log
        // after that frame and still expects the entry in the next one.
        Invoke([this] { log->push_back("invoke"); }, 0);
    }
    void Update() override {
        log->push_back("Update");
        // The child is created and destroyed in the same Update, so its OnDestroy entry shows when
        // the loop carries out pending destroys.
        engine::Destroy(node().CreateChild("doomed").AddComponent<Doomed>(*log));
    }
    void LateUpdate() override { log->push_back("LateUpdate"); }

    // Waits first and logs afterwards, forever, so each entry marks the point in the frame where
    // that kind of wait resumes.
    engine::Routine Each(engine::RoutineAwaiter (*wait)(), const char* what) {
        for (;;) {
            co_await wait();
            log->push_back(what);
        }
    }
    struct Doomed : engine::Behaviour {
        explicit Doomed(std::vector<std::string>& log) : log(log) {}
        void OnDestroy() override { log.push_back("destroy"); }
        std::vector<std::string>& log;
    };
};

TEST_F(FrameLoop, RunsThePhasesInTheirOrder) {
    scene.CreateNode("phases").AddComponent<Phases>().log = &log;
    engine::Subscription endOfFrame(engine::AppEvents::OnEndOfFrame,
                                    [&] { log.push_back("OnEndOfFrame"); });
    Step();
    // The first step is spent on Start and on launching the routines; clearing the log leaves one
    // steady frame to compare.
    log.clear();
    engine::MainThread::Post([&] { log.push_back("drain"); });
    Step();
    EXPECT_THAT(log, ElementsAre("drain", "Update", "routine", "invoke", "LateUpdate", "endOfFrame",
                                 "destroy", "OnEndOfFrame"));
}

TEST_F(FrameLoop, PostedWorkThrowingAnythingLeavesTheRestOfTheQueue) {
    // An int is not a std::exception, so a handler for that type alone would not stop it.
    engine::MainThread::Post([] { throw 7; });
    engine::MainThread::Post([&] { log.push_back("after"); });
    Step();
    EXPECT_THAT(log, ElementsAre("after"));
}

TEST_F(FrameLoop, TimeFollowsTheClockAndTheScale) {
    Step(2, 0.25);
    EXPECT_EQ(engine::Time::frameCount, 2);
    EXPECT_DOUBLE_EQ(engine::Time::time, 0.5);
    engine::Time::timeScale = 0.5f;
    // Half speed turns 0.25 s into 0.125 s of game time, so the total goes from 0.5 to 0.625 while
    // the unscaled delta stays 0.25.
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 0.125f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime, 0.25f);
    EXPECT_DOUBLE_EQ(engine::Time::time, 0.625);
    Step(1, 5.0);  // a stall: game time moves at most maximumDeltaTime
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 0.5f * engine::Time::maximumDeltaTime);
    // The cap holds back game time only: the real clocks take the whole stall, 0.5 + 0.25 + 5 =
    // 5.75.
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup, 5.75);
    EXPECT_DOUBLE_EQ(engine::Time::unscaledTime, 5.75);
}

TEST_F(FrameLoop, FixedStepsFallDueWithGameTimeAndAddUpExactly) {
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        Step(1, 1.0 / 60);
        // A frame of 1/60 s is shorter than a 0.02 s step, so no frame may owe more than one.
        EXPECT_LE(engine::Time::fixedSteps, 1);
        steps += engine::Time::fixedSteps;
    }
    EXPECT_EQ(steps, 50) << "one second of 0.02 s steps";
    engine::Time::timeScale = 0;
    Step(10, 0.1);
    EXPECT_EQ(engine::Time::fixedSteps, 0);
    engine::Time::timeScale = 1;
    Step(1, 0.1);
    // 0.1 s holds five steps of 0.02 s. The ten paused frames before it must not have saved up
    // any.
    EXPECT_EQ(engine::Time::fixedSteps, 5);
}

TEST_F(FrameLoop, RunSleepsToTheTargetFrameRateUntilQuit) {
    struct QuitsAtFrame3 : engine::Behaviour {
        void Update() override {
            if (engine::Time::frameCount == 3) {
                engine::FrameLoop::Quit();
            }
        }
    };
    scene.CreateNode("quitter").AddComponent<QuitsAtFrame3>();
    scene.CreateNode("n").AddComponent<zvtest::Recorder>(log);
    engine::Time::targetFrameRate = 10;
    loop.Run();
    EXPECT_EQ(engine::Time::frameCount, 3);
    EXPECT_NEAR(clock.Now(), 0.3, 1e-9) << "each frame slept to 1/10 s";
    EXPECT_EQ(log.back(), "n.OnApplicationQuit");
}

TEST_F(FrameLoop, PendingResolvedOnAnotherThreadResolvesInTheNextDrain) {
    engine::MainThread::Adopt();
    engine::Pending<int> pending;
    // The lambda holds a copy, so copies share one result. After join the worker has already
    // called Resolve, yet the value must stay hidden until the next step drains the queue.
    std::thread([pending] { pending.Resolve(7); }).join();
    EXPECT_FALSE(pending.IsResolved());
    Step();
    ASSERT_TRUE(pending.IsResolved());
    EXPECT_EQ(*pending.Value(), 7);
}

}  // namespace
