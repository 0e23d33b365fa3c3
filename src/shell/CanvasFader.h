#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace zorvane {

// A flash: Activate shows its group at full alpha, which then fades to nothing over `timeLimit`
// in fixed steps of game time.
class CanvasFader : public engine::Behaviour {
  public:
    engine::Ref<engine::CanvasGroup> cg;
    float timeLimit = 0.5f;
    float timer = 0;

    void Awake() override;
    void Update() override;
    void Activate() { timer = timeLimit; }

  private:
    void FixedUpdate();
};

}  // namespace zorvane
