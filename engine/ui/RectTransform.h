#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/RectSource.h"

#include <array>

namespace engine {

class Node;

// A node's interface rectangle, placed in its parent's rectangle (a parent rect transform, or
// the canvas). Rect space has y growing upwards, like the canvas; ScreenRect() turns it into
// screen pixels with y growing downwards.
//
// The anchors are fractions of the parent's rectangle: the anchor box runs from anchorMin to
// anchorMax. The size is the anchor box's size plus sizeDelta. The pivot is the point of the
// rectangle (fractions of its size) that sits at anchoredPosition, measured from the anchor box's
// own point at the same fractions. The node's localPosition holds the pivot, so node moves and
// tweens of localPosition show up in anchoredPosition and back; when the parent's rectangle
// changes, the node moves with its anchors.
class RectTransform : public Component, public RectSource {
  public:
    static constexpr uint32_t COMPONENT_KIND = ComponentKind::RECT_TRANSFORM;
    RectTransform() : Component(COMPONENT_KIND) {}
    enum class Axis { Horizontal, Vertical };

    // Set: a layout group above keeps this rectangle's slot but leaves it where it is (an entry
    // being dragged).
    bool layoutHeld = false;

    // The rect transform of a node, added when it has none.
    static RectTransform& Of(Node& node);

    Vector2 anchorMin() const { return theAnchorMin; }
    Vector2 anchorMax() const { return theAnchorMax; }
    Vector2 pivot() const { return thePivot; }
    Vector2 sizeDelta() const { return theSizeDelta; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    // The lower-left and upper-right corners' distances from the anchor box's corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets the size along one axis, keeping the anchors (sizeDelta takes up the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent with no offsets.
    void Stretch();

    // The rectangle around the pivot, in the node's units (y up).
    Rect rect() const;
    Vector2 size() const;
    Rect LocalRect() const override { return rect(); }
    // The corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The bounding box of the rectangle on screen, in pixels (y down).
    Rect ScreenRect() const;
    // A screen point in the node's rect space (y up), for hit tests and drags.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    // The node's space to screen pixels: through the outermost overlay canvas above it, else the
    // camera.
    static Affine2D LocalToScreen(const Node& node);
    // Places the node against its parent's current rectangle, then its children.
    void Refresh();
    // Refreshes every rect transform under (and on) `node`, for a screen resize.
    static void RefreshTree(Node& node);

    void OnTransformParentChanged() override;

  private:
    void Attached() override;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Moves the node so that its anchored position is kept against the parent's rectangle.
    void Replace();
    void RefreshChildren();
    void Changed(Vector2 keptPosition);

    Vector2 theAnchorMin{0.5f, 0.5f};
    Vector2 theAnchorMax{0.5f, 0.5f};
    Vector2 thePivot{0.5f, 0.5f};
    Vector2 theSizeDelta{100, 100};
    Vector2 placedReference;  // the anchor reference the node was last placed against
};

}  // namespace engine
