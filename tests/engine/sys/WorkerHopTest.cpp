/*
 * Checks routines that move to a worker thread with ToWorker and back with ToMain, and a pool
 * whose jobs throw. The fixture's host node owns the routines, and StepUntil runs frames while it
 * waits, because a routine resumes on the main thread only in a frame's drain. Waits on the main
 * thread end after two seconds, so a lost routine fails a test instead of hanging it.
 */
#include "engine/sys/WorkerHop.h"
#include "engine/sys/WorkerPool.h"

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "tests/engine/core/SceneFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

struct Host : engine::Behaviour {};

struct WorkerHop : testing::Test, zvtest::SceneFixture {
    // scene comes from the base SceneFixture, which is constructed before this initialiser runs.
    Host& host = scene.CreateNode("host").AddComponent<Host>();
    WorkerHop() { engine::WorkerHop::SetInline(false); }  // real threads here

    // Steps frames until the condition holds or two seconds of wall time pass.
    template <class Condition>
    bool StepUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition that came true in the last step still counts after the
        // deadline.
        return condition();
    }
};

TEST_F(WorkerHop, RunsOnAWorkerAndComesBackToTheMainThreadInADrain) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id onWorker;
    std::thread::id backOnMain;
    int frameOfReturn = -1;
    std::atomic<bool> done = false;
    // The coroutine reaches its captures through the closure, not through its own frame, so hop
    // has to outlive the routine; calling a temporary lambda here would leave them dangling.
    auto hop = [&]() -> engine::Routine {
        co_await engine::ToWorker();
        onWorker = std::this_thread::get_id();
        co_await engine::ToMain();
        backOnMain = std::this_thread::get_id();
        frameOfReturn = engine::Time::frameCount;
        EXPECT_TRUE(engine::MainThread::IsMainThread());
        // Set last: the plain variables above are written before it and read only once it is seen
        // as true.
        done = true;
    };
    host.StartRoutine(hop());
    ASSERT_TRUE(StepUntil([&] { return done.load(); }));
    EXPECT_NE(onWorker, mainThread);
    EXPECT_EQ(backOnMain, mainThread);
    EXPECT_GE(frameOfReturn, 1) << "resumed by a frame's drain, not by the worker";
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(WorkerHop, AnOwnerDestroyedDuringTheHopNeverSeesTheRoutineAgain) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> workerDone = false;
    bool resumedOnMain = false;
    auto hop = [&]() -> engine::Routine {
        // The guard lives in the coroutine frame, so alive tells whether that frame still exists.
        zvtest::FrameGuard guard(alive);
        co_await engine::ToWorker();
        // Holds the routine on the worker until the test has destroyed its owner, which makes the
        // order certain instead of a matter of timing.
        released.wait();
        workerDone = true;
        co_await engine::ToMain();
        resumedOnMain = true;
    };
    host.StartRoutine(hop());
    engine::Destroy(host.node());
    Step();  // the owner goes while the routine is still on the worker
    EXPECT_EQ(alive, 1) << "the frame is in use on the worker";
    release.set_value();
    EXPECT_TRUE(StepUntil([&] { return alive == 0; })) << "the frame is destroyed once it is back";
    // The worker's part ran to its end; only the step after ToMain was dropped.
    EXPECT_TRUE(workerDone);
    EXPECT_FALSE(resumedOnMain);
}

TEST_F(WorkerHop, ARoutineEndingOnTheWorkerIsReapedOnTheMainThread) {
    std::atomic<bool> ended = false;
    auto hop = [&]() -> engine::Routine {
        co_await engine::ToWorker();
        ended = true;
    };
    engine::RoutineHandle handle = host.StartRoutine(hop());
    // Waits for the handle, not for ended, which turns true while the routine is still finishing
    // on the worker.
    EXPECT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
    EXPECT_TRUE(ended);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST(WorkerPool, AJobThrowingAnythingLeavesTheWorkersRunning) {
    std::promise<void> ran;
    std::future<void> later = ran.get_future();
    for (int i = 0; i < 8; ++i) {  // more than there are workers
        // An int isn't a std::exception, so a handler for that type alone would miss it, and an
        // exception leaving a thread's function ends the process.
        engine::WorkerPool::Run([] { throw 7; });
    }
    // If each throwing job had cost a worker, none would be left to run this one and the wait
    // would time out.
    engine::WorkerPool::Run([&] { ran.set_value(); });
    EXPECT_EQ(later.wait_for(std::chrono::seconds(2)), std::future_status::ready);
}

}  // namespace
