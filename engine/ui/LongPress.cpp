/*
 * Starts a timer on press and reads the release as a tap only if that timer has not fired and
 * nothing cancelled the press.
 */
#include "engine/ui/LongPress.h"

namespace engine {

void LongPress::OnPointerDown(PointerEvent&) {
    Cancel();
    held = false;
    pressed = true;
    pending = Invoke(
        [this] {
            pending = 0;
            held = true;
            onLongPress.Invoke();
        },
        holdTime);
}

void LongPress::OnPointerUp(PointerEvent& event) {
    // Worked out first, as Cancel clears pressed.
    const bool tap = pressed && !held && !event.dragging;
    Cancel();
    if (tap) {
        onClick.Invoke();
    }
}

void LongPress::OnPointerExit(PointerEvent&) {
    Cancel();
}

void LongPress::Cancel() {
    if (pending) {
        CancelInvoke(pending);
        pending = 0;
    }
    pressed = false;
}

}  // namespace engine
