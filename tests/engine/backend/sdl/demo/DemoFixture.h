#pragma once

#include "app/DemoScene.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace zvtest {

constexpr uint32_t DEMO_SEED = 42;

// The demo on a 540 × 960 screen (half the reference size) on a seeded headless runner, each
// frame recorded as the window would draw it.
class DemoFixture : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine::TtfFontBackend::InstallShared());
        runner.OnAfterFrame.Add([this](int) { renderer.DrawScene(runner.scene()); });
        runner.Build(zorvane::BuildDemoScene);
        runner.Wait();
    }
    void TearDown() override { runner.Shutdown(); }
    size_t Shown(std::string_view text) const { return renderer.FindTexts(text).size(); }

    engine::HeadlessRunner runner{[] {
        engine::RunnerOptions options;
        options.seed = DEMO_SEED;
        return options;
    }()};
    engine::RecordingRenderer renderer{{540, 960}};
};

}  // namespace zvtest
