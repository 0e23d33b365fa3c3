#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace zorvane {

// Gives a sprite the alpha of an image every frame, keeping the sprite's own colour.
class CopyAlpha : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> parentImage;
    engine::Ref<engine::Graphic> childSpriteRenderer;

    void Update() override;
};

}  // namespace zorvane
