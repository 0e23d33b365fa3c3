/*
 * Drives the layout passes and gives derived groups their measuring and placing helpers. A rebuild
 * calls Arrange for the horizontal axis and then for the vertical one; a forced rebuild does so
 * down the tree. The helpers list the children, measure the padded rect and write one axis of a
 * child's rect at a time.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Rebuild() {
    if (IsActiveAndEnabled()) {
        SetLayoutHorizontal();
        SetLayoutVertical();
    }
}

void LayoutGroup::ForceRebuildLayoutImmediate(Node& node) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    // This node's groups go before its children, since they may resize a child whose own group
    // then measures itself.
    for (auto* group : node.GetComponents<LayoutGroup>()) {
        group->Rebuild();
    }
    for (size_t i = 0; i < node.childCount(); ++i) {
        ForceRebuildLayoutImmediate(node.GetChild(i));
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> found;
    for (size_t i = 0; i < node().childCount(); ++i) {
        Node& child = node().GetChild(i);
        if (auto* rect = child.GetComponent<RectTransform>(); rect && child.activeSelf()) {
            found.push_back(rect);
        }
    }
    return found;
}

RectTransform& LayoutGroup::Self() const {
    return RectTransform::Of(node());
}

float LayoutGroup::InnerSize(Axis axis) const {
    Vector2 size = Self().size();
    return axis == Horizontal ? size.x - padding.left - padding.right
                              : size.y - padding.top - padding.bottom;
}

float LayoutGroup::AlignmentFraction(Axis axis) const {
    const int index = static_cast<int>(childAlignment);
    // The enum runs in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 / 3 = 1
    // gives 0.5 down.
    const int step = axis == Horizontal ? index % 3 : index / 3;
    return step * 0.5f;
}

float LayoutGroup::SizeOf(const RectTransform& child, Axis axis) {
    Vector2 size = child.size();
    return axis == Horizontal ? size.x : size.y;
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float position, float size) {
    if (child.layoutHeld) {
        return;
    }
    Vector2 min = child.anchorMin(), max = child.anchorMax();
    Vector2 delta = child.sizeDelta(), pivot = child.pivot();
    if (axis == Horizontal) {
        // With both anchors on the same spot, sizeDelta is the size itself. The other axis keeps
        // its anchors.
        min.x = max.x = 0;
        delta.x = size;
    } else {
        min.y = max.y = 1;
        delta.y = size;
    }
    child.SetAnchors(min, max);
    child.SetSizeDelta(delta);
    Vector2 at = child.anchoredPosition();
    if (axis == Horizontal) {
        at.x = position + size * pivot.x;
    } else {
        // y grows upwards here: position 10, size 40 and pivot 0.5 give -10 - 20 = -30.
        at.y = -position - size * (1 - pivot.y);
    }
    child.SetAnchoredPosition(at);
}

}  // namespace engine
