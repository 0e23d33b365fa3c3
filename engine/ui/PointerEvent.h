#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

// What a handler learns about one pointer (a touch, or the mouse as one), in screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;           // since the last event of this pointer
    Ref<Node> pointerEnter;  // the node the pointer is over (the hit graphic's)
    Ref<Node> pointerPress;  // the node that took the press
    Ref<Node> pointerDrag;   // the node that takes the drag, once one can start
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

}  // namespace engine
