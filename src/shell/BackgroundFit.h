#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"

namespace zorvane {

// Keeps the background picture covering exactly what the camera shows, through zooms and
// window resizes (a picture far larger than the view is wasted drawing).
class BackgroundFit : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Camera> view{this, "view"};
    engine::Wired<engine::Sprite> picture{this, "picture"};

    void LateUpdate() override;
};

}  // namespace zorvane
