/*
 * Collects the manager components found on one node into class-wide references, through which
 * other code can reach them. Awake fills the references and keeps the node alive across scene
 * loads, so they go on pointing at the same components. ResetClassState clears them again.
 */
#include "src/shell/Managers.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "src/dormant/tumblor/GridKanjiController.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/PlayerInputManager.h"
#include "src/shell/AdvertisementManager.h"
#include "src/shell/AnalyticsManager.h"
#include "src/shell/AudioManager.h"
#include "src/shell/CameraManager.h"
#include "src/shell/ColorManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/ShellTumblorHost.h"
#include "src/shell/SpawnManager.h"
#include "src/shell/UIManager.h"

namespace zorvane {

namespace {
// The initialiser is there for its side effect: it registers the reset during static
// initialisation, with no call needed elsewhere.
const bool registered = engine::ClassState::Register("Managers", &Managers::ResetClassState);
}

void Managers::Awake() {
    engine::Node& self = node();
    gameManager = self.GetComponent<GameManager>();
    uiManager = self.GetComponent<UIManager>();
    audioManager = self.GetComponent<AudioManager>();
    scoreManager = self.GetComponent<ScoreManager>();
    inputManager = self.GetComponent<PlayerInputManager>();
    advertisementManager = self.GetComponent<AdvertisementManager>();
    analyticManager = self.GetComponent<AnalyticsManager>();
    cameraManager = self.GetComponent<CameraManager>();
    gridManager = self.GetComponent<GridManager>();
    spawnManager = self.GetComponent<SpawnManager>();
    colorManager = self.GetComponent<ColorManager>();
    gridKanjiController = self.GetComponent<GridKanjiController>();
    TumblorHost::Install(&ShellTumblorHost::Shared());
    // Without this a scene load would destroy the node and the components that the references
    // point to.
    self.KeepAcrossLoads();
}

void Managers::ResetClassState() {
    // Mirrors the assignments in Awake. A manager added there needs a line here too, or its old
    // reference outlives the reset.
    gameManager.Reset();
    uiManager.Reset();
    audioManager.Reset();
    scoreManager.Reset();
    inputManager.Reset();
    advertisementManager.Reset();
    analyticManager.Reset();
    cameraManager.Reset();
    gridManager.Reset();
    spawnManager.Reset();
    colorManager.Reset();
    gridKanjiController.Reset();
}

}  // namespace zorvane
