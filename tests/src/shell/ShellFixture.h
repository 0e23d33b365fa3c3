#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/RecordingAnalyticsSink.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace zvtest {

// A fresh home with its preferences store, a seeded headless runner and a recording analytics
// sink.
class ShellFixture : public testing::Test {
  protected:
    explicit ShellFixture(engine::RunnerOptions options = {.seed = 7}) : runner(options) {}
    void SetUp() override {
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        engine::Analytics::SetSink(analytics);
    }
    void TearDown() override {
        engine::Prefs::Close();
        engine::Paths::Configure(std::nullopt);
    }

    TestHome home;
    std::shared_ptr<engine::RecordingAnalyticsSink> analytics =
        std::make_shared<engine::RecordingAnalyticsSink>();
    engine::HeadlessRunner runner;
};

}  // namespace zvtest
