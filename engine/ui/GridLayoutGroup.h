#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled from the start corner along the start axis. The number
// of columns (or rows) is fixed by the constraint, or as many as fit in the flexible case.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for `count` children.
    std::pair<int, int> GridSize(int count) const;

  protected:
    void Arrange(Axis axis) override;

  private:
    int Fit(Axis axis) const;
};

}  // namespace engine
