/*
 * Switches the camera between a menu size and a game size, both scaled to the screen's shape.
 * ZoomIn runs a tween whose completion starts StartGamePlay, which checks the game state again
 * before StartRound spawns and marks the game active. Update refits both sizes when the window's
 * aspect changes.
 */
#include "src/shell/CameraManager.h"

#include "engine/core/Routine.h"
#include "engine/ui/Screen.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/SpawnManager.h"

#include <cmath>

namespace zorvane {

namespace {
constexpr float TALL = 1.7777778f;  // 16:9
constexpr float ZOOM_SECONDS = 1;

float ScreenAspect() {
    return engine::Screen::width > 0
               ? static_cast<float>(engine::Screen::height) / engine::Screen::width
               : TALL;
}
}  // namespace

void CameraManager::FitToScreen() {
    fittedAspect = ScreenAspect();
    // A screen twice as tall as wide gives 2 / 1.7778 = 1.125, so the game size grows from 11 to
    // 12.375. At 16:9 or wider the sizes stay as they are.
    const float scale = fittedAspect > TALL ? fittedAspect / TALL : 1;
    menuSize = MAIN_MENU_SIZE * scale;
    gameSize = IN_GAME_SIZE * scale;
}

void CameraManager::Update() {
    if (ScreenAspect() == fittedAspect) {
        return;
    }
    // Compared with the old sizes, so this must come before FitToScreen replaces them.
    const bool atMenu = main->orthographicSize == menuSize;
    const bool atGame = main->orthographicSize == gameSize;
    FitToScreen();
    if (!zoom.IsActive() && (atMenu || atGame)) {
        main->orthographicSize = atMenu ? menuSize : gameSize;
    }
}

void CameraManager::ZoomTo(float size, std::function<void()> done) {
    engine::Camera& camera = *main;
    // Both lambdas hold a plain reference to the camera, so the tween is tied to the camera's life
    // token.
    zoom = engine::Tween::To<float>([&camera] { return camera.orthographicSize; },
                                    [&camera](float v) { camera.orthographicSize = v; }, size,
                                    ZOOM_SECONDS)
               .SetEase(engine::Ease::OutCubic)
               .SetTarget(camera.LifeToken());
    if (done) {
        zoom.OnComplete(std::move(done));
    }
}

// A zoom still running stops with its completion: leaving play during the zoom into it (to the
// menu, or to game over when the round ends before the zoom does) must not start the round.
void CameraManager::ZoomIn() {
    zoom.Kill();
    if (main->orthographicSize != gameSize) {
        ZoomTo(gameSize, [this] { StartRoutine(StartGamePlay()); });
    } else {
        // Already at game size, there is no zoom to wait for and the round starts at once.
        StartRound();
    }
}

void CameraManager::ZoomOut() {
    zoom.Kill();
    if (main->orthographicSize != menuSize) {
        ZoomTo(menuSize, nullptr);
    }
}

engine::Routine CameraManager::StartGamePlay() {
    co_await engine::EndOfFrame();
    const GameManager& game = *Managers::Game();
    // The state may have changed between the end of the zoom and the end of the frame. The second
    // test keeps a round that is already active from spawning again.
    if (game.IsIn<GamePlayState>() && !game.isGameActive) {
        StartRound();
    }
}

void CameraManager::StartRound() {
    Managers::Spawner()->Spawn();
    Managers::Game()->isGameActive = true;
}

}  // namespace zorvane
