#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/MainScene.h"
#include "tests/support/TestHome.h"

#include <functional>

namespace zvbench {

// The main scene, quiet and in a fresh home, for `body`; its round controller has initialised.
inline void WithRoundScene(
    const std::function<void(engine::HeadlessRunner&, zorvane::BlockGridController&)>& body) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    zvtest::TestHome home;
    engine::Paths::Configure(home.Path());
    engine::Prefs::Open(home.Path() / "prefs.sqlite");
    {
        engine::HeadlessRunner runner(engine::RunnerOptions{.step = 1.0 / 120, .seed = 3});
        runner.Build(zorvane::BuildStartScene);
        // The round initialises once the language chain's offline start has completed.
        runner.RunUntil(
            [] {
                return zorvane::BlockGridController::current &&
                       zorvane::BlockGridController::current->HasInitRun();
            },
            600);
        body(runner, *zorvane::BlockGridController::current);
        runner.Shutdown();
    }
    engine::Prefs::Close();
    engine::Paths::Configure(std::nullopt);
    engine::Log::SetSink({});
}

// Every cell taken, the spawn cell too unless `keepSpawnFree`.
inline void FillGrid(zorvane::BlockGridController& round, bool keepSpawnFree) {
    using zorvane::BlockGridController;
    for (int x = 0; x < BlockGridController::HORIZONTAL_SIZE; ++x) {
        for (int y = 0; y < BlockGridController::VERTICAL_SIZE; ++y) {
            if (!keepSpawnFree ||
                zorvane::GridPosition{x, y} != BlockGridController::spawnPosition) {
                round.SpawnKanjiBlock(1 + x + 5 * y, {x, y});
            }
        }
    }
}

}  // namespace zvbench
