/*
 * Polls the mouse and turns changes of position into single enter and exit calls on the censorship
 * component.
 */
#include "src/dormant/demo/FadeVolume.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "src/dormant/demo/CameraCensorship.h"

namespace zorvane {

void FadeVolume::Update() {
    const engine::Graphic* graphic = area.Get();
    CameraCensorship* fader = censorship.Get();
    // Leaves the inside state as it was, so no exit is sent while the mouse is absent.
    if (!graphic || !fader || !engine::Input::mousePresent()) {
        return;
    }
    const bool now = graphic->ContainsScreenPoint(engine::Input::mousePosition());
    if (now != inside) {
        inside = now;
        if (inside) {
            fader->OnTriggerEnter(*this);
        } else {
            fader->OnTriggerExit(*this);
        }
    }
}

}  // namespace zorvane
