#include "engine/ui/ScrollRect.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform& ScrollRect::View() const {
    RectTransform* view = viewport.Get();
    return view ? *view : RectTransform::Of(node());
}

Vector2 ScrollRect::TopLeftPosition() const {
    // The content's anchoredPosition when its top-left corner meets the viewport's.
    const RectTransform& c = *content;
    Rect view = View().rect();
    Rect own = c.rect();
    Vector2 local{c.node().localPosition.x, c.node().localPosition.y};
    Vector2 cornerNow{local.x + own.x, local.y + (own.y + own.height)};  // small terms first
    Vector2 wanted{view.x, view.y + view.height};
    return c.anchoredPosition() + (wanted - cornerNow);
}

Vector2 ScrollRect::Scrollable() const {
    Vector2 view = View().size(), size = content->size();
    return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

Vector2 ScrollRect::Clamp(Vector2 position) const {
    if (movementType == MovementType::Unrestricted) {
        return position;
    }
    // From the top-left position the content may move left (x down) and up (y up).
    Vector2 origin = TopLeftPosition();
    Vector2 room = Scrollable();
    return {std::clamp(position.x, origin.x - room.x, origin.x),
            std::clamp(position.y, origin.y, origin.y + room.y)};
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) {
        return {};
    }
    Vector2 origin = TopLeftPosition(), room = Scrollable();
    Vector2 at = content->anchoredPosition();
    float x = room.x > 0 ? (origin.x - at.x) / room.x : 0;
    float y = room.y > 0 ? 1 - (at.y - origin.y) / room.y : 1;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    if (!content) {
        return;
    }
    Vector2 origin = TopLeftPosition(), room = Scrollable();
    SetContentPosition({origin.x - value.x * room.x, origin.y + (1 - value.y) * room.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({normalizedPosition().x, value});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (!content) {
        return;
    }
    content->SetAnchoredPosition(Clamp(position));
    Report();
}

void ScrollRect::Report() {
    Vector2 at = content->anchoredPosition();
    if (at != reportedPosition) {
        reportedPosition = at;
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::PointerInView(Vector2 screen) const {
    return View().ScreenToLocal(screen);
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content) {
        return;
    }
    dragging = true;
    theVelocity = {};
    pointerStart = PointerInView(event.pressPosition);  // the content follows the finger
    contentStart = content->anchoredPosition();
    lastPosition = contentStart;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging || !content) {
        return;
    }
    Vector2 moved = PointerInView(event.position) - pointerStart;
    Vector2 wanted = contentStart + Vector2{horizontal ? moved.x : 0, vertical ? moved.y : 0};
    Vector2 at = content->anchoredPosition();
    SetContentPosition({horizontal ? wanted.x : at.x, vertical ? wanted.y : at.y});
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    dragging = false;
}

void ScrollRect::OnScroll(PointerEvent&, Vector2 steps) {
    if (!content) {
        return;
    }
    Vector2 at = content->anchoredPosition();
    float step = WHEEL_STEP * scrollSensitivity;
    if (vertical) {
        at.y -= steps.y * step;  // the wheel up shows what is above
    } else if (horizontal) {
        at.x += steps.y * step;
    }
    if (horizontal && vertical) {
        at.x += steps.x * step;
    }
    StopMovement();
    SetContentPosition(at);
}

void ScrollRect::LateUpdate() {
    if (!content) {
        return;
    }
    const float dt = Time::unscaledDeltaTime;
    Vector2 at = content->anchoredPosition();
    if (dragging && dt > 0) {
        // The speed of the last frame, smoothed.
        theVelocity = Vector2::Lerp(theVelocity, (at - lastPosition) / dt, std::min(dt * 10, 1.0f));
    } else if (!dragging && inertia && theVelocity != Vector2{}) {
        theVelocity = theVelocity * std::pow(decelerationRate, dt);
        if (theVelocity.Length() < 1) {
            theVelocity = {};
        }
        Vector2 next = Clamp(at + theVelocity * dt);
        if (next.x != at.x + theVelocity.x * dt) {
            theVelocity.x = 0;
        }
        if (next.y != at.y + theVelocity.y * dt) {
            theVelocity.y = 0;
        }
        content->SetAnchoredPosition(next);
    } else if (!inertia) {
        theVelocity = {};
    }
    lastPosition = content->anchoredPosition();
    Report();
}

void ScrollRect::OnDisable() {
    dragging = false;
    theVelocity = {};
}

}  // namespace engine
