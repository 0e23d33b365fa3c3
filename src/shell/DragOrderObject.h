#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventHandlers.h"
#include "src/shell/DragOrderContainer.h"

namespace zorvane {

// One entry of a reorderable list: it follows the pointer while dragged and takes the place of each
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
