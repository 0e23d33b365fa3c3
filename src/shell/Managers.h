#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace zorvane {

class AdvertisementManager;
class AnalyticsManager;
class AudioManager;
class CameraManager;
class ColorManager;
class GameManager;
class GridKanjiController;
class GridManager;
class PlayerInputManager;
class ScoreManager;
class SpawnManager;
class UIManager;

// The registry of the managers object: its twelve managers, taken from its own node at creation,
// so that any component reaches them from its first frame on. A manager missing from the node
// reads as null. The managers object lives across scene loads.
class Managers : public engine::Behaviour {
  public:
    static GameManager* Game() { return gameManager.Get(); }
    static UIManager* UI() { return uiManager.Get(); }
    static AudioManager* Audio() { return audioManager.Get(); }
    static ScoreManager* Score() { return scoreManager.Get(); }
    static PlayerInputManager* Input() { return inputManager.Get(); }
    static AdvertisementManager* Adv() { return advertisementManager.Get(); }
    static AnalyticsManager* Analytics() { return analyticManager.Get(); }
    static CameraManager* Cam() { return cameraManager.Get(); }
    static GridManager* Grid() { return gridManager.Get(); }
    static SpawnManager* Spawner() { return spawnManager.Get(); }
    static ColorManager* Palette() { return colorManager.Get(); }
    static GridKanjiController* KanjiGrid() { return gridKanjiController.Get(); }

    void Awake() override;
    static void ResetClassState();

  private:
    static inline engine::Ref<GameManager> gameManager;
    static inline engine::Ref<UIManager> uiManager;
    static inline engine::Ref<AudioManager> audioManager;
    static inline engine::Ref<ScoreManager> scoreManager;
    static inline engine::Ref<PlayerInputManager> inputManager;
    static inline engine::Ref<AdvertisementManager> advertisementManager;
    static inline engine::Ref<AnalyticsManager> analyticManager;
    static inline engine::Ref<CameraManager> cameraManager;
    static inline engine::Ref<GridManager> gridManager;
    static inline engine::Ref<SpawnManager> spawnManager;
    static inline engine::Ref<ColorManager> colorManager;
    static inline engine::Ref<GridKanjiController> gridKanjiController;
};

}  // namespace zorvane
