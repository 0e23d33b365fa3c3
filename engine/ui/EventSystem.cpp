/*
 * Turns touches, mouse hover and the wheel into handler calls on nodes found by raycasting. Update
 * drops ended claims, refreshes the rects after a change of screen size, then gives each touch to
 * Route, which keeps one PointerEvent per finger and runs Hover, Press, Move and Release on it.
 * Hover has to come before Press, which reads the node Hover stored. Route skips a claimed finger
 * until its touch ends or a new one begins with the same id. Press also clears the selection when
 * it lands on nothing selectable.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/ClassState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventHandlers.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <vector>

namespace engine {

EventSystem* EventSystem::current() {
    return active;
}

void EventSystem::OnEnable() {
    active = this;
}

void EventSystem::OnDisable() {
    // Another system may have been enabled before this one is disabled, and it must stay current.
    if (active == this) {
        active = nullptr;
    }
}

void EventSystem::SetSelected(Node* node) {
    if (node == selected.Get()) {
        return;
    }
    Node* previous = selected.Get();
    // Stored before the callbacks, so one that reads currentSelected() gets the new node.
    selected = node;
    for (Node* changed : {previous, node}) {
        if (changed) {
            for (auto* selectable : changed->GetComponents<Selectable>()) {
                selectable->SelectionChanged();
            }
        }
    }
}

Node* EventSystem::HitNode(Vector2 point) const {
    Graphic* hit = Raycaster::Raycast(node().scene(), point);
    return hit ? &hit->node() : nullptr;
}

bool EventSystem::IsPointerOverUi() const {
    for (const Touch& touch : Input::touches()) {
        if (Holds(touch) || HitNode(touch.position)) {
            return true;
        }
    }
    return Input::mousePresent() && HitNode(Input::mousePosition()) != nullptr;
}

void EventSystem::ClaimTouch(int fingerId) {
    claimed[fingerId] = Time::frameCount;
    auto it = pointers.find(fingerId);
    if (it == pointers.end()) {
        return;
    }
    // Cleared before Release, which then sends pointer up, and end drag if a drag was on, but no
    // click.
    it->second.eligibleForClick = false;
    Release(it->second, nullptr);
    Hover(it->second, nullptr);
    pointers.erase(it);
}

// A finger claimed in frame 100 stays held while it moves. A touch with the same id that begins in
// frame 130 is not held, but one that begins in frame 100 itself is.
bool EventSystem::Holds(const Touch& touch) const {
    auto it = claimed.find(touch.fingerId);
    // A touch that begins after the claim is another one: the claimed one's end was not seen.
    return it != claimed.end() &&
           (touch.phase != TouchPhase::Began || it->second == Time::frameCount);
}

void EventSystem::ForgetEndedClaims() {
    // Kept through the frame a touch ends in, so that the game's input reads it as claimed too.
    std::erase_if(claimed, [](const auto& claim) {
        const auto& touches = Input::touches();
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& touch) { return touch.fingerId == claim.first; });
    });
}

void EventSystem::Update() {
    ForgetEndedClaims();
    Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    if (screen != lastScreen) {
        lastScreen = screen;
        for (Node* root : node().scene().Roots()) {
            RectTransform::RefreshTree(*root);
        }
    }
    for (const Touch& touch : Input::touches()) {
        Route(touch);
    }
    if (Input::touchCount() == 0 && Input::mousePresent()) {
        mouse.position = Input::mousePosition();
        Hover(mouse, HitNode(mouse.position));
    }
    if (Vector2 steps = Input::mouseScrollDelta(); steps != Vector2{}) {
        ExecuteHierarchy<ScrollHandler>(HitNode(Input::mousePosition()),
                                        [&](auto& h) { h.OnScroll(mouse, steps); });
    }
}

void EventSystem::Route(const Touch& touch) {
    if (Holds(touch)) {
        return;
    }
    // A claim still stored at this point belongs to an earlier touch of this finger.
    claimed.erase(touch.fingerId);
    PointerEvent& event = pointers[touch.fingerId];
    event.pointerId = touch.fingerId;
    event.delta = touch.position - event.position;
    event.position = touch.position;
    Node* over = HitNode(touch.position);
    if (touch.phase == TouchPhase::Began) {
        // A default event drops whatever an earlier touch of this finger left, and the delta
        // computed above with it.
        event = PointerEvent{};
        event.pointerId = touch.fingerId;
        event.position = event.pressPosition = touch.position;
        if (touch.fingerId == 0) {
            Hover(mouse, nullptr);  // the mouse's hover becomes this touch's
        }
        Hover(event, over);
        Press(event);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // Hover and Move run before Release so that the last position counts: a drag may still
        // begin here and take the click away.
        Hover(event, over);
        Move(event);
        if (touch.phase == TouchPhase::Canceled) {
            event.eligibleForClick = false;  // a cancelled touch (the window lost it) never clicks
        }
        Release(event, over);
        Hover(event, nullptr);
        pointers.erase(touch.fingerId);
    } else {
        Hover(event, over);
        Move(event);
    }
}

// Moving between two buttons of one panel sends exit to the first and enter to the second, while
// the panel, an ancestor of both, gets neither. A null `over` exits the whole old chain.
void EventSystem::Hover(PointerEvent& event, Node* over) {
    Node* old = event.pointerEnter.Get();
    if (old == over) {
        return;
    }
    // Exit the nodes above the old one that are not above the new one, then enter the others.
    for (Node* node = old; node && !(over && over->IsChildOf(*node)); node = node->parent()) {
        Execute<PointerExitHandler>(*node, [&](auto& h) { h.OnPointerExit(event); });
    }
    // Set between the two loops: exit handlers still see the old node in the event, enter handlers
    // the new one.
    event.pointerEnter = over;
    for (Node* node = over; node && !(old && old->IsChildOf(*node)); node = node->parent()) {
        Execute<PointerEnterHandler>(*node, [&](auto& h) { h.OnPointerEnter(event); });
    }
}

void EventSystem::Press(PointerEvent& event) {
    Node* over = event.pointerEnter.Get();
    event.eligibleForClick = true;
    event.dragging = false;
    Node* pressed =
        ExecuteHierarchy<PointerDownHandler>(over, [&](auto& h) { h.OnPointerDown(event); });
    // With no down handler, the nearest click handler becomes the pressed node, so that Release
    // has a node to match the click against.
    if (!pressed) {
        pressed = ExecuteHierarchy<PointerClickHandler>(over);
    }
    if (!pressed || !pressed->GetComponent<Selectable>()) {
        SetSelected(nullptr);
    }
    event.pointerPress = pressed;
    // Looked up apart from the press, so the drag may go to an ancestor, such as a list around the
    // pressed button.
    event.pointerDrag = ExecuteHierarchy<DragHandler>(over);
}

void EventSystem::Move(PointerEvent& event) {
    Node* drag = event.pointerDrag.Get();
    if (!drag) {
        return;
    }
    // With the threshold at 10, a move of (6, 8) from the press position has length 10 and starts
    // the drag.
    if (!event.dragging && (event.position - event.pressPosition).Length() >= dragThreshold) {
        event.dragging = true;
        Execute<DragHandler>(*drag, [&](auto& h) { h.OnBeginDrag(event); });
        // A drag on another node ends the press: the pressed node gets its pointer up now, and
        // clearing pointerPress keeps Release from sending a second one. If one node takes both,
        // the press goes on and can still click.
        if (Node* pressed = event.pointerPress.Get(); pressed && pressed != drag) {
            Execute<PointerUpHandler>(*pressed, [&](auto& h) { h.OnPointerUp(event); });
            event.pointerPress = nullptr;
            event.eligibleForClick = false;
        }
    }
    if (event.dragging && event.delta != Vector2{}) {
        Execute<DragHandler>(*drag, [&](auto& h) { h.OnDrag(event); });
    }
}

void EventSystem::Release(PointerEvent& event, Node* over) {
    if (Node* pressed = event.pointerPress.Get()) {
        Execute<PointerUpHandler>(*pressed, [&](auto& h) { h.OnPointerUp(event); });
        // Without a callback ExecuteHierarchy just finds the node. The click needs the nearest
        // click handler under the release point to be the node that was pressed.
        if (event.eligibleForClick && ExecuteHierarchy<PointerClickHandler>(over) == pressed) {
            ++event.clickCount;
            Execute<PointerClickHandler>(*pressed, [&](auto& h) { h.OnPointerClick(event); });
        }
    }
    if (Node* drag = event.pointerDrag.Get(); drag && event.dragging) {
        Execute<DragHandler>(*drag, [&](auto& h) { h.OnEndDrag(event); });
    }
    event.pointerPress = nullptr;
    event.pointerDrag = nullptr;
    event.dragging = false;
}

void EventSystem::ResetClassState() {
    active = nullptr;
}

// const gives this variable internal linkage, so the same name in other source files does not
// clash.
const bool resetRegistered = ClassState::Register("EventSystem", &EventSystem::ResetClassState);

}  // namespace engine
