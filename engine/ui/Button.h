#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable widget: a click (released over it) calls the onClick listeners while it is
// interactable. Listeners are added with onClick.Add, removed by their token, replaced by
// Clear and Add; onClick.Invoke() runs them from code, as a press would.
class Button : public Selectable, public PointerClickHandler {
  public:
    Event<> onClick;

    // A click from code: the listeners run when the button can react.
    void Press();
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
