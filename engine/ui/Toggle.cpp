/*
 * Keeps the on/off value, its check graphic and its group in step. Clicks and both setters pass
 * through Set(), which stores the value, lets the group correct it, updates the graphic and tells
 * listeners last, when the group has settled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = theGroup.Get()) {
        old->UnregisterToggle(*this);
    }
    theGroup = group;
    if (group) {
        group->RegisterToggle(*this);
        // A toggle that joins while on wins: the others go off and their listeners are told.
        if (on) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    const bool was = on;
    on = value;
    ToggleGroup* group = theGroup.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The new value is already stored, so AnyTogglesOn() counts it. Switching off the only
        // toggle that is on finds none left, so `on` returns to true, equals `was`, and no event
        // is sent.
        if (on || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            on = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowGraphic();
    if (on != was && sendCallback) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* check = graphic.Get()) {
        check->SetEnabled(on);
    }
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!on);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Brings the graphic in line even if it was assigned after the value was set.
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = theGroup.Get()) {
        group->UnregisterToggle(*this);
    }
}

}  // namespace engine
