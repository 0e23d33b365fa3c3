#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorvane {

// Gives a sprite the alpha of an image every frame, keeping the sprite's own colour.
class CopyAlpha : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> parentImage;
    engine::Ref<engine::Graphic> childSpriteRenderer;

    void Update() override;
};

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

// Shows its parent's text: the string is copied every frame.
class CopyParentTextMesh : public engine::Behaviour {
  public:
    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Text> parentText;
    engine::Ref<engine::Text> ownText;
};

}  // namespace zorvane
