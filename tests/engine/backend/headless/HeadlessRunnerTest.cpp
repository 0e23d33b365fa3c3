/*
 * Tests the runner that plays the game frame by frame without a window. The scenes hold small
 * behaviours that count updates or log the input they see, and each test compares those records
 * with exact frame numbers, which works because the runner sets the time step itself. The engine's
 * time, input, screen and tweens are class-wide state, so one test also checks that a new runner
 * does not inherit them from an earlier one.
 */
#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenEngine.h"
#include "engine/sys/WorkerHop.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputRecording.h"
#include "engine/ui/Screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Counter : engine::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(HeadlessRunner, BuildsTheSceneAndRunsFixedStepsWithHooks) {
    engine::HeadlessRunner runner;
    Counter* counter = nullptr;
    runner.Build([&](engine::Scene& scene) {
        counter = &scene.CreateNode("counter").AddComponent<Counter>();
    });
    std::vector<int> before;
    std::vector<int> after;
    runner.OnBeforeFrame.Add([&](int frame) { before.push_back(frame); });
    runner.OnAfterFrame.Add([&](int frame) { after.push_back(frame); });
    runner.Run(3);
    EXPECT_EQ(counter->updates, 3);
    // Frames are numbered from 1, and both hooks get the same number for a frame.
    EXPECT_THAT(before, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(before, after);
    // Time moves by the fixed step and not by the clock, so three frames give three steps however
    // long they took.
    EXPECT_NEAR(engine::Time::time, 3 * engine::HeadlessRunner::DEFAULT_STEP, 1e-6);
    EXPECT_NEAR(engine::Time::deltaTime, engine::HeadlessRunner::DEFAULT_STEP, 1e-6);
    EXPECT_EQ(engine::Scene::Current(), &runner.scene());
}

TEST(HeadlessRunner, RunUntilStopsWhenTheConditionHolds) {
    engine::HeadlessRunner runner(0.25);
    // Four steps of 0.25 reach 1 exactly, well within the limit of 10 frames.
    EXPECT_TRUE(runner.RunUntil([] { return engine::Time::time >= 1; }, 10));
    EXPECT_EQ(engine::Time::frameCount, 4);
    // The limit counts the frames of this call and not the total: 3 more after the first 4 make 7.
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 3));
    EXPECT_EQ(engine::Time::frameCount, 7);
}

// The start-up shape: a loader in the start scene loads the main scene and polls until done;
// a root marked to survive loads is still there afterwards.
struct Loader : engine::Behaviour {
    // Set by the test after AddComponent has returned. Load uses it without a check, so the
    // routine must not start before that.
    std::vector<std::string>* log = nullptr;
    void Awake() override { StartRoutine(Load()); }
    engine::Routine Load() {
        // The pointer is copied into the callback, which therefore does not read it through the
        // loader.
        auto load = node().scene().LoadAsync([this, log = log](engine::Scene& scene) {
            scene.CreateNode("main").AddComponent<Counter>();
            log->push_back("main built");
        });
        while (!load->isDone()) {
            log->push_back("polling");
            co_await engine::NextFrame();
        }
        log->push_back("never: the loader went with the start scene");
    }
};

TEST(HeadlessRunner, StartSceneLoadsTheMainSceneKeepingMarkedRoots) {
    engine::HeadlessRunner runner;
    std::vector<std::string> log;
    runner.Build([&](engine::Scene& scene) {
        scene.CreateNode("managers").KeepAcrossLoads();
        scene.CreateNode("loader").AddComponent<Loader>().log = &log;
    });
    runner.Run(3);
    // The routine's last entry is missing because the loader is destroyed with its scene before it
    // can resume.
    EXPECT_THAT(log, testing::ElementsAre("polling", "main built"));
    engine::Scene& scene = runner.scene();
    EXPECT_NE(scene.Find("managers"), nullptr);
    EXPECT_EQ(scene.Find("loader"), nullptr);
    ASSERT_NE(scene.FindObjectOfType<Counter>(), nullptr);
    // As many updates as frames: the main scene is in place before the first frame's updates.
    EXPECT_EQ(scene.FindObjectOfType<Counter>()->updates, 3);
}

// What game code reads from engine::Input in each frame, one line a frame.
struct InputLog : engine::Behaviour {
    std::vector<std::string> frames;
    void Update() override {
        using engine::Input;
        std::string line = fmt::format("touches {}", Input::touchCount());
        // The phase is logged as its number. In the scripts below a touch begins with 0, gives 1
        // while it moves and 2 while it rests, and ends with 3.
        for (const engine::Touch& touch : Input::touches()) {
            line += fmt::format(" {}@{},{}", static_cast<int>(touch.phase), touch.position.x,
                                touch.position.y);
        }
        // Down is true only in the frame of the press, held for as long as the key is down, so a
        // one-frame press logs both.
        line += Input::GetKeyDown(engine::Key::Escape) ? " escape-down" : "";
        line += Input::GetKey(engine::Key::Escape) ? " escape-held" : "";
        line += Input::inputString().empty() ? "" : " text " + Input::inputString();
        frames.push_back(line);
    }
};

class ScriptedRunner : public testing::Test {
  protected:
    // Must stay above log, whose initialiser uses the runner's scene: members are initialised in
    // the order they are declared.
    engine::HeadlessRunner runner;
    InputLog& log = runner.scene().CreateNode("log").AddComponent<InputLog>();
};

TEST_F(ScriptedRunner, EachStepOfTheScriptLastsItsFrames) {
    runner.Tap({10, 20});
    runner.Wait();
    runner.Key(engine::Key::Escape);
    runner.Type("かな");
    // Five frames: the touch begins at 0, moves in 3 steps of 30 / 3 = 10 to 10, 20 and 30, and
    // ends at 30 in a frame of its own.
    runner.Drag({0, 0}, {30, 0}, 3);
    runner.Wait();
    EXPECT_THAT(log.frames,
                testing::ElementsAre("touches 1 0@10,20",  // began
                                     "touches 1 3@10,20",  // ended
                                     "touches 0", "touches 0 escape-down escape-held",
                                     "touches 0",  // released: pressed once only
                                     "touches 0 text かな", "touches 1 0@0,0", "touches 1 1@10,0",
                                     "touches 1 1@20,0", "touches 1 1@30,0", "touches 1 3@30,0",
                                     "touches 0"));
}

TEST_F(ScriptedRunner, WaitsCountFramesOrGameSeconds) {
    runner.Wait(2);
    EXPECT_EQ(engine::Time::frameCount, 2);
    // Half a second takes 30 frames at the default step, so a frame lasts a sixtieth of a second.
    runner.WaitSeconds(0.5);
    EXPECT_EQ(engine::Time::frameCount, 2 + 30);
    // Each frame now adds only half a step of game time, so the same wait takes 60 frames.
    engine::Time::timeScale = 0.5f;
    runner.WaitSeconds(0.5);
    EXPECT_EQ(engine::Time::frameCount, 2 + 30 + 60) << "game seconds, not clock seconds";
    engine::Time::timeScale = 0;
    EXPECT_THROW(runner.WaitSeconds(0.1), std::runtime_error) << "paused: it would never end";
}

TEST_F(ScriptedRunner, ReplaysARecordingAtItsSteps) {
    engine::InputRecording recording;
    engine::InputFrame press;
    press.pointers.push_back({0, engine::PointerPhase::Down, {5, 6}, 0});
    recording.Add(0.1, press);
    // An empty frame releases nothing, so the finger put down before it stays where it was and the
    // log shows it resting.
    recording.Add(0.25, {});
    runner.Replay(recording);
    EXPECT_THAT(log.frames, testing::ElementsAre("touches 1 0@5,6", "touches 1 2@5,6"));
    // Each recorded frame brings its own step: 0.1 + 0.25 = 0.35 in total, with the last one left
    // as deltaTime.
    EXPECT_NEAR(engine::Time::time, 0.35, 1e-6);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 0.25f);
}

// Whatever an earlier run left in the class-wide state, a new runner starts from scratch.
TEST(HeadlessRunner, StartsFromFreshTimeInputTweensAndScreen) {
    {
        // This runner is destroyed at the end of the block, leaving a pressed pointer, two counted
        // frames, a changed width and a tween of 10 seconds that has barely begun.
        engine::HeadlessRunner earlier;
        earlier.Press({1, 1});
        float value = 0;
        // The callbacks refer to a local of this block, so a tween that lived on into the next
        // runner would use a dead variable.
        engine::Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10);
        earlier.Run(2);
        engine::Screen::width = 100;
    }
    engine::RunnerOptions options;
    options.screen = {320, 480};
    engine::HeadlessRunner runner(options);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_EQ(engine::TweenEngine::ActiveCount(), 0u);
    EXPECT_EQ(engine::Time::frameCount, 0);
    EXPECT_EQ(engine::Screen::width, 320);
    EXPECT_EQ(engine::Screen::height, 480);
}

// Inline, the worker part runs at once on the main thread and the hop back always lands in the
// next frame, so a run repeats frame for frame.
TEST(HeadlessRunner, RunsWorkerHopsInlineInAFixedFrame) {
    engine::HeadlessRunner runner;
    auto& host = runner.scene().CreateNode("host").AddComponent<Counter>();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> frames;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // variable that outlives the runs; a temporary would be gone at the first resume.
    auto hop = [&]() -> engine::Routine {
        const int started = engine::Time::frameCount;
        co_await engine::ToWorker();
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        // The hop to the worker costs no frame; the single frame measured below comes from the hop
        // back.
        EXPECT_EQ(engine::Time::frameCount, started);
        co_await engine::ToMain();
        frames.push_back(engine::Time::frameCount - started);
    };
    for (int i = 0; i < 3; ++i) {
        host.StartRoutine(hop());
        // Three frames are more than a hop needs, so each one finishes before the next starts.
        runner.Run(3);
    }
    EXPECT_THAT(frames, testing::ElementsAre(1, 1, 1));
    EXPECT_TRUE(engine::WorkerHop::IsInline());
    engine::RunnerOptions threaded;
    threaded.inlineHops = false;
    // The hop mode is class-wide: the new runner's setting is what IsInline reports, although the
    // first runner still exists.
    engine::HeadlessRunner real(threaded);
    EXPECT_FALSE(engine::WorkerHop::IsInline());
}

}  // namespace
