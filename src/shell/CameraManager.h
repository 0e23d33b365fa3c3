#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Tween.h"
#include "engine/core/Wired.h"
#include "engine/ui/Camera.h"

namespace zorvane {

// Zooms the camera out for the menu and in for play; the end of the zoom into play starts the
// round. The sizes grow with screens taller than 16:9 and follow a resized window.
class CameraManager : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr float MAIN_MENU_SIZE = 13.5f;
    static constexpr float IN_GAME_SIZE = 11;

    engine::Wired<engine::Camera> main{this, "main"};

    float mainMenuSize() const { return menuSize; }
    float inGameSize() const { return gameSize; }

    void ZoomIn();
    void ZoomOut();

    void Awake() override { FitToScreen(); }
    void Update() override;

  private:
    // Sizes for the screen's current aspect.
    void FitToScreen();
    void ZoomTo(float size, std::function<void()> done);
    engine::Routine StartGamePlay();
    void StartRound();

    float menuSize = MAIN_MENU_SIZE;
    float gameSize = IN_GAME_SIZE;
    float fittedAspect = 0;
    engine::Tween zoom;
};

}  // namespace zorvane
