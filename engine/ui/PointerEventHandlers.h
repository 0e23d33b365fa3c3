#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// The pointer events a component can take, one small interface each. The event system sends an
// event to the nearest node at or above the hit graphic that has a component taking it (every
// such component on that node gets it), so a label inside a button lets the button react.
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

// A drag starts once the pointer has moved past the event system's threshold from where it
// went down; the press is then cancelled (pointer up, no click) unless the same node takes both.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

// The wheel over a node.
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event, Vector2 steps) = 0;
};

}  // namespace engine
