#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

#include <functional>
#include <map>

namespace engine {

struct Touch;

// Routes the pointers of each frame (Input's touches; the mouse also hovers) to the topmost
// raycast target: enter and exit as the pointer moves over nodes, down, up, click (released over
// the node that took the press), and begin drag / drag / end drag once the pointer has moved
// `dragThreshold` pixels. Also keeps the selected node (the last one pressed that can be
// selected). One per scene; it routes in its Update.
class EventSystem : public Behaviour {
  public:
    float dragThreshold = 10;  // screen pixels

    // The event system of the running scene, or null.
    static EventSystem* current();
    // Back to the fresh-install values of the class-wide fields: none current.
    static void ResetClassState();

    Node* currentSelected() const { return selected.Get(); }
    void SetSelected(Node* node);
    // Whether a pointer is over any raycast target or claimed (the game ignores taps on the
    // interface).
    bool IsPointerOverUi() const;
    // The touch was used otherwise (a tap outside a pop-up closed it): from now to its end it
    // presses, clicks and drags nothing, a press it made is let go without a click, and it counts
    // as over the interface. So the control under the closed pop-up does not answer it too.
    void ClaimTouch(int fingerId);

    // The nearest node at or above `start` with a component of type H, or null; with `call`,
    // every such component on it gets the call.
    template <class H>
    static Node* ExecuteHierarchy(Node* start, const std::function<void(H&)>& call = {}) {
        for (Node* node = start; node; node = node->parent()) {
            if (Node* found = Execute<H>(*node, call)) {
                return found;
            }
        }
        return nullptr;
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    template <class H>
    static Node* Execute(Node& node, const std::function<void(H&)>& call) {
        bool any = false;
        for (size_t i = 0; i < node.componentCount(); ++i) {
            Component& component = node.GetComponentAt(i);
            auto* handler = dynamic_cast<H*>(&component);
            auto* behaviour = dynamic_cast<Behaviour*>(&component);
            if (!handler || (behaviour && !behaviour->IsActiveAndEnabled())) {
                continue;
            }
            any = true;
            if (call) {
                call(*handler);
            }
        }
        return any ? &node : nullptr;
    }

    bool Holds(const Touch& touch) const;  // whether a claim holds this touch
    void ForgetEndedClaims();
    void Route(const Touch& touch);
    void Hover(PointerEvent& event, Node* over);
    void Press(PointerEvent& event);
    void Move(PointerEvent& event);
    void Release(PointerEvent& event, Node* over);
    Node* HitNode(Vector2 point) const;

    std::map<int, PointerEvent> pointers;
    std::map<int, int> claimed;  // finger → the frame it was claimed in
    PointerEvent mouse;          // hovering with no button held
    Vector2 lastScreen;          // the screen size the rects were last placed for
    Ref<Node> selected;
    static inline EventSystem* active = nullptr;
};

}  // namespace engine
