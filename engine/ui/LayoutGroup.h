#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

class Node;
class RectTransform;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The base of the layout groups: places the active children that have rect transforms inside
// its own rect less the padding. Children are anchored to the group's top-left corner, keep
// their pivots, and are measured from the top-left (x to the right, y downwards). The layout is
// redone after every frame's updates, and at once by Rebuild or ForceRebuildLayoutImmediate.
class LayoutGroup : public Behaviour {
  public:
    enum Axis { Horizontal = 0, Vertical = 1 };

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetLayoutHorizontal() { Arrange(Horizontal); }
    void SetLayoutVertical() { Arrange(Vertical); }
    void Rebuild();
    // Rebuilds every layout group on and under `node`, outer groups first.
    static void ForceRebuildLayoutImmediate(Node& node);

    void LateUpdate() override { Rebuild(); }

  protected:
    virtual void Arrange(Axis axis) = 0;

    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& Self() const;
    // The inner size along an axis (the rect less the padding).
    float InnerSize(Axis axis) const;
    float PaddingStart(Axis axis) const { return axis == Horizontal ? padding.left : padding.top; }
    // Where along the axis the alignment puts a block: 0 start, 0.5 centre, 1 end.
    float AlignmentFraction(Axis axis) const;
    // Puts the child's start edge `position` units from the group's start edge, `size` long.
    static void Place(RectTransform& child, Axis axis, float position, float size);
    static float SizeOf(const RectTransform& child, Axis axis);
};

}  // namespace engine
