#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace zorvane {

class ShapeMovementController;

// The root of a falling shape, whose "Block" children are its cells. Coloured at creation; a
// shape that finds no room where it starts ends the game and removes itself.
class TumblorShape : public engine::Behaviour {
  public:
    enum class ShapeType { I = 0, T = 1, O = 2, L = 3, J = 4, S = 5, Z = 6 };

    ShapeType type = ShapeType::I;
    engine::Ref<ShapeMovementController> movementController;

    void Awake() override;
    void Start() override;
    // A colour of the theme on every sprite of the shape; mid grey without a colour manager.
    void AssignRandomColor();
};

}  // namespace zorvane
