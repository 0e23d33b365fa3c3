#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace zorvane {

// Keeps its button from being pressed for a while each time it is shown; the wait counts real
// time, so it also ends while the game is held.
class ButtonLockout : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> button;
    float timeLimit = 2.5f;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace zorvane
