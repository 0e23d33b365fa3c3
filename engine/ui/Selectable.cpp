/*
 * Reduces the pointer flags, the event system's selection and interactability to one state, and
 * shows that state as a tint. The handlers store what happened and call Refresh, which works out
 * the state, remembers it and either tints at once or starts a fade. Update compares the
 * remembered state and colours with the present ones, so a change that arrives without a call is
 * still picked up.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (isInteractable != value) {
        isInteractable = value;
        Refresh(false);
    }
}

bool Selectable::IsInteractable() const {
    return isInteractable && CanvasGroup::AllowsInteraction(node());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = target.Get(); old && old != graphic) {
        old->tint = Color::White();
    }
    target = graphic;
    Refresh(true);
}

// The first match wins: disabled beats pressed, pressed beats selected and selected beats
// highlighted, so hovering over the selected widget changes nothing.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // Pressed needs the pointer inside as well as down: sliding off a held widget ends it and
    // sliding back restores it, as pointerDown lasts until the release or OnDisable.
    if (IsPressed()) {
        return SelectionState::Pressed;
    }
    const auto* events = EventSystem::current();
    if (events && events->currentSelected() == &node()) {
        return SelectionState::Selected;
    }
    return pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    if (auto* events = EventSystem::current()) {
        events->SetSelected(&node());
    }
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    pointerDown = true;
    Select();
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEvent&) {
    pointerDown = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEvent&) {
    pointerInside = false;
    Refresh(false);
}

void Selectable::OnEnable() {
    Refresh(true);
}

void Selectable::OnDisable() {
    // Without this, a widget disabled in mid-press would still count as pressed when enabled
    // again.
    pointerInside = pointerDown = false;
    fade.Kill();
    Refresh(true);
}

void Selectable::Update() {
    if (CurrentSelectionState() != shownState || !(colors == shownColors)) {
        Refresh(false);
    }
}

void Selectable::Refresh(bool instant) {
    Color wanted;
    // Recorded before the fade ends, so that Update does not restart the fade on every call.
    shownState = CurrentSelectionState();
    shownColors = colors;
    switch (shownState) {
        case SelectionState::Normal:
            wanted = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            wanted = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            wanted = colors.pressedColor;
            break;
        case SelectionState::Selected:
            wanted = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            wanted = colors.disabledColor;
            break;
    }
    wanted = wanted * colors.colorMultiplier;
    // Two fades must not both write the tint; the new one starts from the colour the old one had
    // reached.
    fade.Kill();
    if (instant || colors.fadeDuration <= 0) {
        Tint(wanted);
        return;
    }
    fade = Tween::To<Color>([this] { return tint; }, [this](Color c) { Tint(c); }, wanted,
                            colors.fadeDuration)
               .SetEase(Ease::Linear)
               .SetUpdate(true)
               .SetTarget(LifeToken());
}

void Selectable::Tint(Color color) {
    tint = color;
    if (Graphic* graphic = target.Get()) {
        graphic->tint = color;
    }
    if (onTint) {
        onTint(color);
    }
}

}  // namespace engine
