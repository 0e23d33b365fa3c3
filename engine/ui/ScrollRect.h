#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventHandlers.h"

namespace engine {

class RectTransform;

// Moves a content rect inside a viewport by dragging and the wheel, with inertia after a drag.
// The content is a child of the viewport (the scroll rect's own node unless one is set).
// Positions are the content's anchoredPosition; normalized positions run 0 (left, bottom) to
// 1 (right, top). Clamped movement keeps the content covering the viewport (a content smaller
// than the viewport stays at its top-left); unrestricted movement lets it go anywhere.
class ScrollRect : public Behaviour, public DragHandler, public ScrollHandler {
  public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed left after one second
    float scrollSensitivity = 1;      // canvas units per wheel step, times WHEEL_STEP
    static constexpr float WHEEL_STEP = 40;
    // With the normalized position, whenever the content moved.
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return theVelocity; }
    void StopMovement() { theVelocity = {}; }
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    // Moves the content, within the movement rules, and reports it.
    void SetContentPosition(Vector2 position);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event, Vector2 steps) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    RectTransform& View() const;
    Vector2 PointerInView(Vector2 screen) const;
    // How far the content can move from where it covers the viewport's top-left corner.
    Vector2 Scrollable() const;
    // The content position that puts its top-left corner at the viewport's.
    Vector2 TopLeftPosition() const;
    Vector2 Clamp(Vector2 position) const;
    void Report();

    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 theVelocity;
    Vector2 lastPosition;
    Vector2 reportedPosition{-1e30f, -1e30f};
};

}  // namespace engine
