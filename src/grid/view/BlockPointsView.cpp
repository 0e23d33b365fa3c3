#include "src/grid/view/BlockPointsView.h"

namespace zorvane {

void BlockPointsView::AnimatePoints(int, GridPosition) {}

}  // namespace zorvane
