#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MainScene.h"
#include "src/shell/Managers.h"
#include "tests/server/DataServerProcess.h"
#include "tests/src/grid/controller/QuietRound.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/support/TestHome.h"

#include <chrono>
#include <functional>
#include <thread>

namespace zvbench {

// The main scene with a quiet round, in a fresh home, pointed at no server, for `body`; its
// round controller has initialised. Every call starts from fresh-install class state, as a
// benchmark runs its function more than once in one process. False when the round did not
// initialise (and `body` did not run).
inline bool WithRoundScene(
    const std::function<void(engine::HeadlessRunner&, zorvane::BlockGridController&)>& body) {
    using zorvane::BlockGridController;
    engine::ClassState::ResetAll();
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    zvtest::DataServerProcess::PointGameOffline();
    zvtest::TestHome home;
    engine::Paths::Configure(home.Path());
    engine::Prefs::Open(home.Path() / "prefs.sqlite");
    zvtest::PrepareQuietRound(true);
    bool initialised = false;
    {
        engine::HeadlessRunner runner(
            engine::RunnerOptions{.step = 1.0 / 120, .inlineHops = false, .seed = 3});
        runner.Build(zorvane::BuildStartScene);
        // The round initialises once the language chain's offline start has completed.
        // It reads on worker threads: the wait is bounded in real time, not frames.
        initialised = zvtest::RunUntil(runner, [] {
            return BlockGridController::current && BlockGridController::current->HasInitRun();
        });
        if (initialised) {
            body(runner, *BlockGridController::current);
        }
        runner.Shutdown();
    }
    engine::Prefs::Close();
    engine::Paths::Configure(std::nullopt);
    zvtest::DataServerProcess::UnsetGameAddresses();
    engine::Log::SetSink({});
    return initialised;
}

// Into play: past the zoom and input's start, and past the offline start's refused requests,
// whose replies come in real time and are start-up work, not play. False when play did not
// start.
inline bool EnterPlay(engine::HeadlessRunner& runner) {
    using zorvane::BlockGridController;
    zorvane::Managers::Game()->SetState<zorvane::GamePlayState>();
    const bool playing = runner.RunUntil(
        [] {
            return zorvane::Managers::Game()->isGameActive &&
                   BlockGridController::current->inputManager->isActive;
        },
        480);
    for (int frame = 0; frame < 20; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runner.Wait(1);
    }
    return playing;
}

// Every cell taken, the spawn cell too unless `keepSpawnFree`.
inline void FillGrid(zorvane::BlockGridController& round, bool keepSpawnFree) {
    using zorvane::BlockGridController;
    for (int x = 0; x < zorvane::GridGeometry::columns; ++x) {
        for (int y = 0; y < zorvane::GridGeometry::rows; ++y) {
            if (!keepSpawnFree ||
                zorvane::GridPosition{x, y} != zorvane::GridGeometry::spawnPosition) {
                round.SpawnKanjiBlock(1 + x + 5 * y, {x, y});
            }
        }
    }
}

}  // namespace zvbench
