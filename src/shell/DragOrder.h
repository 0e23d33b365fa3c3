#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventHandlers.h"

namespace zorvane {

class DragOrderObject;

// A vertical list whose entries the player reorders by dragging.
class DragOrderContainer : public engine::Behaviour {
  public:
    engine::Ref<DragOrderObject> objectBeingDragged;
};

// One entry of the list: it follows the pointer while dragged and takes the place of each
// entry the pointer passes over; the list lays out again when the drag ends.
class DragOrderObject : public engine::Behaviour,
                        public engine::DragHandler,
                        public engine::PointerEnterHandler {
  public:
    engine::Ref<DragOrderContainer> container;

    void Start() override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void OnPointerEnter(engine::PointerEvent& event) override;

  private:
    // Held: out of the layout and transparent to the pointer, so entries below it are entered.
    void Hold(bool held);
};

}  // namespace zorvane
