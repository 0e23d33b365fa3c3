#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventHandlers.h"

#include <optional>

namespace engine {

class RectTransform;

// Moves a content rect inside a viewport by dragging and the wheel, with inertia after a drag.
// The content is a child of the viewport (the scroll rect's own node unless one is set).
// Positions are the content's anchoredPosition plus the content origin, in double precision;
// normalized positions run 0 (left, bottom) to 1 (right, top). Clamped movement keeps the
// content covering the viewport (a content smaller than the viewport stays at its top-left);
// unrestricted movement lets it go anywhere. Inside another scroll rect, a drag along an axis
// this one does not scroll, and the wheel over a strip that does not scroll vertically, go to
// the one around it.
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
    // When set, the size the content scrolls over in place of its rect's: a list too long for
    // float sizes keeps its rect small.
    std::optional<Vector2d> contentExtent;
    // With the normalized position, whenever the content moved.
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return theVelocity; }
    // A fling given by code glides as one given by a finger.
    void SetVelocity(Vector2 value) { theVelocity = value; }
    void StopMovement() { theVelocity = {}; }
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    Vector2d ContentPosition() const;
    // Moves the content, within the movement rules, and reports it.
    void SetContentPosition(Vector2d position);
    // What the content's anchoredPosition counts from. An origin near the position keeps the
    // content's float coordinates small: the position stays, the content rect sits shifted by
    // the origin, and whoever places its children adds the origin to theirs.
    Vector2d ContentOrigin() const { return origin; }
    void SetContentOrigin(Vector2d value);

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
    Vector2d Scrollable() const;
    // The content position that puts its top-left corner at the viewport's.
    Vector2d TopLeftPosition() const;
    Vector2d Clamp(Vector2d position) const;
    void Place(Vector2d position);
    void Report();
    // The scroll rect around this one that took a drag this one does not scroll, if any.
    Node* HandOff(PointerEvent& event) const;

    Vector2d origin;
    bool dragging = false;
    Ref<Node> handedTo;
    Vector2 pointerStart;
    Vector2d contentStart;
    Vector2 theVelocity;
    Vector2d lastPosition;
    std::optional<Vector2d> reportedPosition;
};

}  // namespace engine
