#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace zorvane {

class DragOrderObject;

// A vertical list whose entries the player reorders by dragging.
class DragOrderContainer : public engine::Behaviour {
  public:
    engine::Ref<DragOrderObject> objectBeingDragged;
};

}  // namespace zorvane
