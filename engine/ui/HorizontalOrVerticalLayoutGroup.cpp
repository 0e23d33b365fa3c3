/*
 * Lays children out in a line on one axis and aligns each of them separately on the other. Arrange
 * handles one axis per call: the group's own axis goes to ArrangeAlong, the other to
 * ArrangeAcross, and both ask Sizes whether the group or the child decides the length.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

bool HorizontalOrVerticalLayoutGroup::Sizes(Axis axis) const {
    return axis == Horizontal ? childControlWidth && childForceExpandWidth
                              : childControlHeight && childForceExpandHeight;
}

void HorizontalOrVerticalLayoutGroup::Arrange(Axis axis) {
    auto children = LayoutChildren();
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    if (axis == along) {
        ArrangeAlong(children);
    } else {
        ArrangeAcross(children);
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(std::vector<RectTransform*>& children) {
    // Without this, size() - 1 would wrap around and the share would divide by zero.
    if (children.empty()) {
        return;
    }
    const float inner = InnerSize(along);
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    // Inner 320 with three children 10 apart: gaps 20, share 100.
    const float share = (inner - gaps) / static_cast<float>(children.size());
    float total = gaps;
    for (RectTransform* child : children) {
        total += Sizes(along) ? share : SizeOf(*child, along);
    }
    // Spare room goes before the block by the alignment fraction; if the block is too long the
    // spare is negative and the children overflow.
    float position = PaddingStart(along) + (inner - total) * AlignmentFraction(along);
    for (RectTransform* child : children) {
        const float size = Sizes(along) ? share : SizeOf(*child, along);
        Place(*child, along, position, size);
        position += size + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(std::vector<RectTransform*>& children) {
    const Axis across = along == Horizontal ? Vertical : Horizontal;
    const float inner = InnerSize(across);
    for (RectTransform* child : children) {
        const float size = Sizes(across) ? inner : SizeOf(*child, across);
        Place(*child, across, PaddingStart(across) + (inner - size) * AlignmentFraction(across),
              size);
    }
}

}  // namespace engine
