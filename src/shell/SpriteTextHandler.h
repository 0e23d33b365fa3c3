#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace zorvane {

// Draws its own graphic in the sorting layer and order of another one: on its first frame, and
// every frame with `alwaysCheck`.
class SpriteTextHandler : public engine::Behaviour {
  public:
    bool alwaysCheck = false;
    engine::Ref<engine::Graphic> affectedRenderer;

    void Start() override { Follow(); }
    void Update() override;

  private:
    void Follow();
};

}  // namespace zorvane
