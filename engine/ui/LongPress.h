#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventHandlers.h"

namespace engine {

// Tells a long press from a tap: a press held holdTime seconds (game time) raises onLongPress;
// one released earlier, without dragging, raises onClick. Leaving the node or starting a drag
// cancels both.
class LongPress : public Behaviour,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerExitHandler {
  public:
    float holdTime = 1;
    bool held = false;
    Event<> onClick;
    Event<> onLongPress;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnDisable() override { Cancel(); }

  private:
    void Cancel();

    InvokeId pending = 0;
    bool pressed = false;
};

}  // namespace engine
