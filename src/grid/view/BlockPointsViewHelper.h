#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <vector>

namespace zorvane {

// On the text of a points label: the label's animation drives `textMeshColor`, which this
// writes into the text every frame, and ends the label through Destroy().
class BlockPointsViewHelper : public engine::Behaviour {
  public:
    engine::Color textMeshColor = engine::Color::White();
    engine::Ref<engine::Text> textMesh;
    // How far above the label's place its text starts to rise, clear of its block's literal
    // and of the labels still showing.
    float startHeight = 0;

    void Awake() override;
    void Update() override;
    // Destroys the whole label (this component's parent object).
    void Destroy();

  private:
    std::vector<engine::Ref<engine::Graphic>> graphics;
};

}  // namespace zorvane
