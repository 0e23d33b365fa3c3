#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/RecordingAnalyticsSink.h"
#include "tests/support/PrefsFixture.h"

#include <memory>

namespace zvtest {

// A fresh home with its preferences store, a seeded headless runner and a recording analytics
// sink.
class ShellFixture : public zorvane::PrefsFixture {
  protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        engine::Analytics::SetSink(analytics);
    }

    std::shared_ptr<engine::RecordingAnalyticsSink> analytics =
        std::make_shared<engine::RecordingAnalyticsSink>();
    engine::HeadlessRunner runner{engine::RunnerOptions{.seed = 7}};
};

}  // namespace zvtest
