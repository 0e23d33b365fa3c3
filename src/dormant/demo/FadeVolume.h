#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Graphic;
}

namespace zorvane {

class CameraCensorship;

// A trigger volume of the fade demo: a rectangle on the page that the pointer enters and
// leaves, with the name of its material and the cell size it holds.
class FadeVolume : public engine::Behaviour {
  public:
    std::string materialName;
    float cellSize = 0.1f;
    engine::Ref<engine::Graphic> area;
    engine::Ref<CameraCensorship> censorship;

    void Update() override;
    bool IsInside() const { return inside; }

  private:
    bool inside = false;
};

}  // namespace zorvane
