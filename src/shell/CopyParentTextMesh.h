#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace zorvane {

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
