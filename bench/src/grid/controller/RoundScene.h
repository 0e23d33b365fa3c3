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
#include <thread>

namespace zvbench {

using zorvane::BlockGridController;
using zorvane::GridPosition;
using zorvane::Managers;

// The main scene in play with a quiet round, in a fresh home, silent.
class RoundScene {
  public:
    RoundScene() {
        // Fresh-install class state, as every run in this process starts a new scene.
        engine::ClassState::ResetAll();
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
        zvtest::DataServerProcess::PointGameOffline();
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        zvtest::PrepareQuietRound(true);
        runner.Build(zorvane::BuildStartScene);
        // The offline start reads on worker threads: bounded in real time, not frames.
        isReady = zvtest::RunUntil(
            runner, [] { return BlockGridController::current && Round().HasInitRun(); });
        if (isReady) {
            Managers::Game()->SetState<zorvane::GamePlayState>();
            // Past the zoom into play and the offline start's last replies.
            isReady = runner.RunUntil(
                [] { return Managers::Game()->isGameActive && Round().inputManager->isActive; },
                480);
        }
        // The offline start's refused requests answer in real time; their replies are start-up
        // work, not play.
        for (int frame = 0; frame < 20; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runner.Wait(1);
        }
    }
    ~RoundScene() {
        runner.Shutdown();
        engine::Prefs::Close();
        engine::Paths::Configure(std::nullopt);
        engine::Log::SetSink({});
        zvtest::DataServerProcess::UnsetGameAddresses();
    }
    static BlockGridController& Round() { return *BlockGridController::current; }
    // Every cell taken, the spawn cell too unless `keepSpawnFree`.
    static void FillGrid(bool keepSpawnFree = true) {
        for (int x = 0; x < BlockGridController::HORIZONTAL_SIZE; ++x) {
            for (int y = 0; y < BlockGridController::VERTICAL_SIZE; ++y) {
                if (!keepSpawnFree || GridPosition{x, y} != BlockGridController::spawnPosition) {
                    Round().SpawnKanjiBlock(1 + x + 5 * y, {x, y});
                }
            }
        }
    }
    // Frames until a block falls under control again (the next spawn), and half a second more
    // for the spawn's callout to open.
    bool UntilFalling() {
        const auto falling = [] {
            return Round().State() == BlockGridController::GAMEPLAY_STATE::CONTROLLED_FALL &&
                   Round().ControlledBlock();
        };
        if (!runner.RunUntil(falling, 2400)) {
            return false;
        }
        runner.Wait(60);
        return falling();
    }

    zvtest::TestHome home;
    engine::HeadlessRunner runner{engine::RunnerOptions{.step = 1.0 / 120, .seed = 3}};
    bool isReady = false;
};

}  // namespace zvbench
