/*
 * Starts loading the main scene when the start scene wakes, then waits for it one frame at a time.
 */
#include "src/shell/SceneLoader.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"

#include <fmt/format.h>
#include <cmath>

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("SceneLoader", &SceneLoader::ResetClassState);
}

void SceneLoader::SetLoadingDisplay(float amt) {
    if (loadingDisplay) {
        // amt is a fraction: 0.42 shows as "42%" and fills 0.42 of the bar.
        loadingDisplay->text = fmt::format("{:.0f}%", amt * 100);
    }
    if (loadingBar) {
        loadingBar->fillAmount = amt;
    }
}

void SceneLoader::ResetClassState() {
    loadingDisplay.Reset();
    loadingBar.Reset();
    mainGame = nullptr;
}

void SceneLoader::Awake() {
    // Copied to the class-wide references so that the static SetLoadingDisplay can reach them.
    loadingDisplay = loadingDisplayField;
    loadingBar = loadingBarField;
    StartRoutine(LoadAsyncScene());
}

engine::Routine SceneLoader::LoadAsyncScene() {
    const auto load = node().scene().LoadAsync(mainGame);
    while (!load->isDone()) {
        co_await engine::NextFrame();
    }
}

}  // namespace zorvane
