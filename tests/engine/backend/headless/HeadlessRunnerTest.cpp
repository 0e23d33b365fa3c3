#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
