/*
 * Turns anchors, pivot and size delta into a rectangle and into the node's localPosition, and maps
 * that rectangle to world and screen. The anchored position is not stored: it is localPosition
 * minus a reference point worked out from the parent's rectangle. Setters that move the anchors or
 * pivot therefore read it first, change the fields, then write it back through Changed(), which
 * also refreshes the children. placedReference remembers the last reference used, so a later
 * refresh can shift the node by the difference.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

}  // namespace

RectTransform& RectTransform::Of(Node& node) {
    if (auto* existing = node.GetComponent<RectTransform>()) {
        return *existing;
    }
    return node.AddComponent<RectTransform>();
}

// Puts the pivot on the anchor reference, so the anchored position starts at zero; z is left
// alone.
void RectTransform::Attached() {
    placedReference = AnchorReference();
    node().localPosition.x = placedReference.x;
    node().localPosition.y = placedReference.y;
}

void RectTransform::OnTransformParentChanged() {
    // The node kept its place (or was put where the caller wanted); measure from the new parent.
    placedReference = AnchorReference();
}

Rect RectTransform::ParentRect() const {
    const Node* up = node().parent();
    if (!up) {
        // An empty rectangle makes the anchor reference (0, 0), so the anchored position then
        // equals localPosition.
        return {};
    }
    if (const auto* rectTransform = up->GetComponent<RectTransform>()) {
        return rectTransform->rect();
    }
    if (const auto* source = up->GetComponent<RectSource>()) {
        return source->LocalRect();
    }
    return {};
}

// The point of the anchor box at the pivot's fractions, in the parent's units. For a parent rect
// {-100, -50, 200, 100} and both anchors at (1, 1), the fraction is (1, 1) and the result (100,
// 50).
Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    Vector2 fraction = Lerp(theAnchorMin, theAnchorMax, thePivot);
    return {parent.x + parent.width * fraction.x, parent.y + parent.height * fraction.y};
}

// With anchors 0 to 1 across a parent 200 wide, a size delta of -20 gives a width of 180. The
// parent's rect may need its own parent's in turn, so stretched rectangles recurse upwards.
Vector2 RectTransform::size() const {
    Vector2 spread = theAnchorMax - theAnchorMin;
    if (spread.x == 0 && spread.y == 0) {
        // Anchored at a point: the parent's size does not count, so the walk up the tree stops.
        return theSizeDelta;
    }
    Rect parent = ParentRect();
    return Mul({parent.width, parent.height}, spread) + theSizeDelta;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    // The pivot is the origin: a size of 100 by 40 with pivot (0.5, 0) gives {-50, 0, 100, 40}.
    return {-thePivot.x * s.x, -thePivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector2 reference = AnchorReference();
    return Vector2{node().localPosition.x, node().localPosition.y} - reference;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    placedReference = AnchorReference();
    node().localPosition.x = placedReference.x + value.x;
    node().localPosition.y = placedReference.y + value.y;
}

// Call it after the new anchors or pivot are stored, since the reference is computed from them,
// and with an anchored position read before they changed.
void RectTransform::Changed(Vector2 keptPosition) {
    SetAnchoredPosition(keptPosition);
    RefreshChildren();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Vector2 kept = anchoredPosition();
    theAnchorMin = value;
    Changed(kept);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Vector2 kept = anchoredPosition();
    theAnchorMax = value;
    Changed(kept);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Vector2 kept = anchoredPosition();
    theAnchorMin = min;
    theAnchorMax = max;
    Changed(kept);
}

void RectTransform::SetPivot(Vector2 value) {
    Vector2 kept = anchoredPosition();
    thePivot = value;
    Changed(kept);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == theSizeDelta) {
        return;
    }
    // The reference does not depend on the size, so the pivot stays put and only the children need
    // placing again.
    theSizeDelta = value;
    RefreshChildren();
}

// On one axis, an anchored position of 10, a size delta of 100 and a pivot of 0.5 give offsets of
// -40 and 60.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(theSizeDelta, thePivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(theSizeDelta, Vector2{1, 1} - thePivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Read before the size delta changes, because the opposite corner is derived from it.
    Vector2 max = offsetMax();
    Vector2 delta = max - value;
    theSizeDelta = delta;
    // Moves the pivot along with the resized box so the other corner holds. From offsets -40 and
    // 60, setting the minimum to 0 gives a delta of 60 and a position of 30, and the maximum is
    // still 30 + 30 = 60.
    Changed(value + Mul(delta, thePivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 min = offsetMin();
    Vector2 delta = value - min;
    theSizeDelta = delta;
    Changed(min + Mul(delta, thePivot));
}

// For a width of 150 in a parent 200 wide with anchors 0 to 0.5, the anchor box supplies 100 and
// the delta becomes 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float wanted) {
    Rect parent = ParentRect();
    Vector2 delta = theSizeDelta;
    if (axis == Axis::Horizontal) {
        delta.x = wanted - parent.width * (theAnchorMax.x - theAnchorMin.x);
    } else {
        delta.y = wanted - parent.height * (theAnchorMax.y - theAnchorMin.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    theAnchorMin = {0, 0};
    theAnchorMax = {1, 1};
    theSizeDelta = {0, 0};
    Changed({0, 0});
}

// Shifts rather than sets, so moves made directly on localPosition survive. If the reference goes
// from 100 to 150, a node at 120 lands on 170.
void RectTransform::Replace() {
    Vector2 reference = AnchorReference();
    Vector2 shift = reference - placedReference;
    placedReference = reference;
    node().localPosition.x += shift.x;
    node().localPosition.y += shift.y;
}

void RectTransform::RefreshChildren() {
    for (size_t i = 0; i < node().childCount(); ++i) {
        if (auto* child = node().GetChild(i).GetComponent<RectTransform>()) {
            child->Refresh();
        }
    }
}

void RectTransform::Refresh() {
    Replace();
    RefreshChildren();
}

// Descends through plain nodes until each branch meets a rect transform; Refresh() carries on from
// there.
void RectTransform::RefreshTree(Node& node) {
    if (auto* rectTransform = node.GetComponent<RectTransform>()) {
        rectTransform->Refresh();
        return;
    }
    for (size_t i = 0; i < node.childCount(); ++i) {
        RefreshTree(node.GetChild(i));
    }
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine2D toWorld = Affine2D::Project(node().LocalToWorld());
    return {toWorld.Apply({r.x, r.y}), toWorld.Apply({r.x, r.y + r.height}),
            toWorld.Apply({r.Right(), r.y + r.height}), toWorld.Apply({r.Right(), r.y})};
}

Affine2D RectTransform::LocalToScreen(const Node& node) {
    Vector2 screen = ScreenSize();
    // The outermost canvas places the whole tree; canvases inside it only sort.
    const Canvas* canvas = nullptr;
    // Runs to the root without stopping, so the last enabled canvas found is the outermost.
    for (const Node* at = &node; at; at = at->parent()) {
        if (const auto* found = at->GetComponent<Canvas>(); found && found->enabled()) {
            canvas = found;
        }
    }
    if (canvas && canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
        // Read right to left: node to world, world to the canvas's own space, then canvas to
        // pixels. The inverse cancels the canvas node's own placement in the world.
        return canvas->ToScreen(screen) *
               Affine2D::Project(canvas->node().LocalToWorld().Inverse()) *
               Affine2D::Project(node.LocalToWorld());
    }
    const Camera* camera = Camera::main();
    // Without a main camera the view is the identity, so world units are taken as pixels.
    Affine2D view = camera ? camera->View(screen) : Affine2D{};
    return view * Affine2D::Project(node.LocalToWorld());
}

Rect RectTransform::ScreenRect() const {
    Rect r = rect();
    Affine2D toScreen = LocalToScreen(node());
    Vector2 corners[4] = {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x, r.y + r.height}),
                          toScreen.Apply({r.Right(), r.y + r.height}),
                          toScreen.Apply({r.Right(), r.y})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    // Rotation or the y flip can make any corner the extreme one, so all four are compared.
    for (Vector2 c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    return {left, top, right - left, bottom - top};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return LocalToScreen(node()).Inverse().Apply(screenPoint);
}

}  // namespace engine
