#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Button.h"

namespace zorvane {

class LevelUpCounterView;
class TutorialController;

// The tap-through explanation of the game screen: its child pages one at a time, each tap on
// the full-screen button moving on after a second's lock, the last handing over to the
// tutorial's third instructions. A page named "counter…" has the level-up counter slid in.
class TutorialMaskController : public engine::Behaviour {
  public:
    engine::Ref<TutorialController> tutorialController;
    engine::Ref<LevelUpCounterView> levelUpCounterView;
    engine::Ref<engine::Button> button;
    float timeLimit = 1;

    void Awake() override;
    void OnEnable() override { Init(); }
    void OnClick();

  private:
    void Init();
    void Lock();
    engine::Node* ShownPage() const;

    engine::RoutineHandle unlock;
};

}  // namespace zorvane
