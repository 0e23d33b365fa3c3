#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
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
    EXPECT_THAT(before, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(before, after);
    EXPECT_NEAR(engine::Time::time, 3 * engine::HeadlessRunner::DEFAULT_STEP, 1e-6);
    EXPECT_NEAR(engine::Time::deltaTime, engine::HeadlessRunner::DEFAULT_STEP, 1e-6);
    EXPECT_EQ(engine::Scene::Current(), &runner.scene());
}

TEST(HeadlessRunner, RunUntilStopsWhenTheConditionHolds) {
    engine::HeadlessRunner runner(0.25);
    EXPECT_TRUE(runner.RunUntil([] { return engine::Time::time >= 1; }, 10));
    EXPECT_EQ(engine::Time::frameCount, 4);
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 3));
    EXPECT_EQ(engine::Time::frameCount, 7);
}

// The start-up shape: a loader in the start scene loads the main scene and polls until done;
// a root marked to survive loads is still there afterwards.
struct Loader : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    void Awake() override { StartRoutine(Load()); }
    engine::Routine Load() {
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
    EXPECT_THAT(log, testing::ElementsAre("polling", "main built"));
    engine::Scene& scene = runner.scene();
    EXPECT_NE(scene.Find("managers"), nullptr);
    EXPECT_EQ(scene.Find("loader"), nullptr);
    ASSERT_NE(scene.FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Counter>()->updates, 3);
}

}  // namespace
