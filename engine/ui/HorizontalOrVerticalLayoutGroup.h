#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart, in sibling order (reversed on request).
// With childControl and childForceExpand on an axis, the group sizes the children on it: along
// the row they share the inner length equally, across it each takes the inner breadth. Otherwise
// a child keeps its own size there. The block of children is aligned by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis along) : along(along) {}
    void Arrange(Axis axis) override;

  private:
    bool Sizes(Axis axis) const;
    void ArrangeAlong(std::vector<RectTransform*>& children);
    void ArrangeAcross(std::vector<RectTransform*>& children);

    Axis along;
};

}  // namespace engine
