/*
 * Moves a content rect inside a viewport by drag, wheel, code or leftover speed. Positions are
 * doubles, split into an origin and a small float offset stored in the content's rect. Drag and
 * wheel events set the position at once; LateUpdate measures the speed during a drag and lets the
 * content glide on afterwards. Listeners hear of a move when the position differs from the last
 * one reported.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Without a viewport, the node's own rect serves as one.
RectTransform& ScrollRect::View() const {
    RectTransform* view = viewport.Get();
    return view ? *view : RectTransform::Of(node());
}

Vector2d ScrollRect::ContentPosition() const {
    return content ? Vector2d(content->anchoredPosition()) + origin : origin;
}

// Needs content to be set. The result does not depend on where the content is now: moving it by 30
// raises both its anchored position and its corner by 30, and the two cancel out.
Vector2d ScrollRect::TopLeftPosition() const {
    // The content's position when its top-left corner meets the viewport's.
    const RectTransform& c = *content;
    Rect view = View().rect();
    Rect own = c.rect();
    Vector2 local{c.node().localPosition.x, c.node().localPosition.y};
    Vector2 cornerNow{local.x + own.x, local.y + (own.y + own.height)};  // small terms first
    Vector2 wanted{view.x, view.y + view.height};
    // The rect stands for the content at its position, whatever the origin.
    return Vector2d(c.anchoredPosition()) + Vector2d(wanted - cornerNow);
}

Vector2d ScrollRect::Scrollable() const {
    // An extent set explicitly replaces the rect's own size. Content smaller than the view gives
    // no room, not a negative one, which keeps the bounds in Clamp in order.
    const Vector2d size = contentExtent.value_or(Vector2d(content->size()));
    const Vector2 view = View().size();
    return {std::max(0.0, size.x - view.x), std::max(0.0, size.y - view.y)};
}

Vector2d ScrollRect::Clamp(Vector2d position) const {
    if (movementType == MovementType::Unrestricted) {
        return position;
    }
    // From the top-left position the content may move left (x down) and up (y up).
    const Vector2d topLeft = TopLeftPosition();
    // With content 1000 high in a view of 400 the room is 600, so y runs from topLeft.y to
    // topLeft.y + 600.
    const Vector2d room = Scrollable();
    return {std::clamp(position.x, topLeft.x - room.x, topLeft.x),
            std::clamp(position.y, topLeft.y, topLeft.y + room.y)};
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) {
        return {};
    }
    const Vector2d topLeft = TopLeftPosition(), room = Scrollable();
    const Vector2d at = ContentPosition();
    const double x = room.x > 0 ? (topLeft.x - at.x) / room.x : 0;
    // Vertically 1 is the top and 0 the bottom, the reverse of RecyclingList's normalized
    // position. With 600 of room, 150 below the top gives 0.75. Without room the answer is 1, and
    // the check also avoids dividing by zero.
    const double y = room.y > 0 ? 1 - (at.y - topLeft.y) / room.y : 1;
    return Vector2d(x, y).ToFloat();
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    if (!content) {
        return;
    }
    const Vector2d topLeft = TopLeftPosition(), room = Scrollable();
    SetContentPosition({topLeft.x - value.x * room.x, topLeft.y + (1.0 - value.y) * room.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({normalizedPosition().x, value});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

// Subtracts the origin in double and narrows afterwards. Position 98,000,005 with origin
// 98,000,000 stores an exact 5, while the position itself would not fit a float.
void ScrollRect::Place(Vector2d position) {
    content->SetAnchoredPosition((position - origin).ToFloat());
}

void ScrollRect::SetContentPosition(Vector2d position) {
    if (!content) {
        return;
    }
    Place(Clamp(position));
    Report();
}

void ScrollRect::SetContentOrigin(Vector2d value) {
    // Read before the origin changes, then placed again, so the content keeps its position and
    // only the split between origin and offset changes.
    const Vector2d at = ContentPosition();
    origin = value;
    if (content) {
        Place(at);
    }
}

void ScrollRect::Report() {
    const Vector2d at = ContentPosition();
    if (at != reportedPosition) {
        // Stored before the listeners run, so one that sets the same position again does not
        // trigger another call.
        reportedPosition = at;
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::PointerInView(Vector2 screen) const {
    return View().ScreenToLocal(screen);
}

Node* ScrollRect::HandOff(PointerEvent& event) const {
    const Vector2 moved = event.position - event.pressPosition;
    // The longer axis decides, and a tie counts as vertical. A move of (12, 5) on a list that
    // scrolls only vertically is offered to the handlers above it.
    const bool alongX = std::abs(moved.x) > std::abs(moved.y);
    if ((alongX ? horizontal : vertical) || !node().parent()) {
        return nullptr;
    }
    return EventSystem::ExecuteHierarchy<DragHandler>(
        node().parent(), [&](DragHandler& outer) { outer.OnBeginDrag(event); });
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    handedTo = HandOff(event);
    if (handedTo || !content) {
        return;
    }
    dragging = true;
    theVelocity = {};
    // Measured from the press, not from where the drag was recognised, so the distance moved in
    // between is not lost.
    pointerStart = PointerInView(event.pressPosition);  // the content follows the finger
    contentStart = ContentPosition();
    lastPosition = contentStart;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (handedTo) {
        EventSystem::ExecuteHierarchy<DragHandler>(
            handedTo.Get(), [&](DragHandler& outer) { outer.OnDrag(event); });
        return;
    }
    if (!dragging || !content) {
        return;
    }
    // Computed from the start of the drag, not added up event by event, so clamping at an edge
    // builds up no error. A start of 100 and a move of 40 give 140; an axis that does not scroll
    // keeps its present position.
    const Vector2 moved = PointerInView(event.position) - pointerStart;
    const Vector2d at = ContentPosition();
    SetContentPosition(
        {horizontal ? contentStart.x + moved.x : at.x, vertical ? contentStart.y + moved.y : at.y});
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (Node* outer = handedTo.Get()) {
        // Cleared before the call, so the hand-over is already over when the outer handler runs.
        handedTo = nullptr;
        EventSystem::ExecuteHierarchy<DragHandler>(outer,
                                                   [&](DragHandler& h) { h.OnEndDrag(event); });
    }
    dragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event, Vector2 steps) {
    // A list without vertical scrolling offers the wheel to its ancestors first, and uses it to
    // move sideways when none takes it.
    if (!vertical && node().parent() &&
        EventSystem::ExecuteHierarchy<ScrollHandler>(
            node().parent(), [&](ScrollHandler& outer) { outer.OnScroll(event, steps); })) {
        return;
    }
    if (!content) {
        return;
    }
    Vector2d at = ContentPosition();
    const double step = WHEEL_STEP * scrollSensitivity;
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
    // Unscaled time keeps the glide independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime;
    const Vector2d at = ContentPosition();
    if (dragging && dt > 0) {
        // The speed of the last frame, smoothed.
        const Vector2 speed =
            Vector2d((at.x - lastPosition.x) / dt, (at.y - lastPosition.y) / dt).ToFloat();
        // The weight is a tenth at 0.01 s and is capped at 1 for long frames. Holding the finger
        // still lets the speed fade, so releasing then gives little glide.
        theVelocity = Vector2::Lerp(theVelocity, speed, std::min(dt * 10, 1.0f));
    } else if (!dragging && inertia && theVelocity != Vector2{}) {
        // Raising the rate to the power of dt makes the slowdown the same at any frame rate: a
        // rate of 0.1 leaves a tenth of the speed after one second.
        theVelocity = theVelocity * std::pow(decelerationRate, dt);
        if (theVelocity.Length() < 1) {
            theVelocity = {};
        }
        const Vector2d free = at + Vector2d(theVelocity) * dt;
        const Vector2d next = Clamp(free);
        // A changed coordinate means that an edge was reached, so the speed on that axis ends
        // while the other goes on.
        if (next.x != free.x) {
            theVelocity.x = 0;
        }
        if (next.y != free.y) {
            theVelocity.y = 0;
        }
        Place(next);
    } else if (!inertia) {
        theVelocity = {};
    }
    lastPosition = ContentPosition();
    // Also catches moves made by changing the content's rect directly.
    Report();
}

// Drops the drag and the speed, so the content does not glide on when enabled again.
void ScrollRect::OnDisable() {
    dragging = false;
    handedTo = nullptr;
    theVelocity = {};
}

}  // namespace engine
