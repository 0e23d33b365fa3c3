#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorvane {

// The start scene's one job: load the main scene in the background and hand over to it.
class SceneLoader : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> loadingDisplayField;
    engine::Ref<engine::Image> loadingBarField;
    static inline engine::Ref<engine::Text> loadingDisplay;
    static inline engine::Ref<engine::Image> loadingBar;
    // What the main scene is built from.
    static inline engine::SceneBuild mainGame;

    // Shows amt as a whole percentage and a filled bar, where they exist.
    static void SetLoadingDisplay(float amt);
    static void ResetClassState();

    void Awake() override;

  private:
    engine::Routine LoadAsyncScene();
};

}  // namespace zorvane
