/*
 * Maps a pointer position to a value and the value to anchors. A press or drag goes through
 * FollowPointer to a normalized value, and every change of value ends in Set, which clamps, rounds
 * if asked, moves the fill and handle, and then notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Slider::Vertical() const {
    return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::SetRange(float minimum, float maximum) {
    min = minimum;
    max = maximum;
    Set(current, true);
}

void Slider::SetWholeNumbers(bool value) {
    whole = value;
    Set(current, true);
}

float Slider::normalizedValue() const {
    // Works for a range that runs backwards too: from 10 to 0, a value of 8 gives (8 - 10) / -10 =
    // 0.2. Equal ends give 0 instead of a division by zero.
    return max == min ? 0 : std::clamp((current - min) / (max - min), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify) {
    float next = std::clamp(value, std::min(min, max), std::max(min, max));
    if (whole) {
        next = std::round(next);
    }
    const bool changed = next != current;
    current = next;
    // Runs even when the value is the same, because a new range moves the handle all the same.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(current);
    }
}

void Slider::UpdateVisuals() {
    const int axis = Vertical() ? 1 : 0;
    const float t = normalizedValue();
    auto along = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        // At t 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the other axis keeps the
        // full 0 to 1.
        Vector2 lo = along({0, 0}, Reversed() ? 1 - t : 0);
        Vector2 hi = along({1, 1}, Reversed() ? 1 : t);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = Reversed() ? 1 - t : t;
        handle->SetAnchors(along({0, 0}, at), along({1, 1}, at));
    }
}

void Slider::FollowPointer(Vector2 screen) {
    RectTransform* area = nullptr;
    // Measures the parent, as the handle and fill themselves move with the value.
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (part && part->node().parent()) {
            area = part->node().parent()->GetComponent<RectTransform>();
            break;
        }
    }
    if (!area) {
        area = &RectTransform::Of(node());
    }
    Rect r = area->rect();
    Vector2 local = area->ScreenToLocal(screen);
    float t = Vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                         : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) {
        FollowPointer(event.position);
    }
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable()) {
        FollowPointer(event.position);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The rects and the direction are plain fields, so setting them moves nothing until here or
    // the next Set.
    UpdateVisuals();
}

}  // namespace engine
