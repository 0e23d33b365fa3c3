#include "src/grid/controller/BlockGridController.h"

namespace zorvane {

void BlockGridController::ShakeGrid() {}

void BlockGridController::RemoveFromMergedBlockTracker(const KanjiBlockPtr&) {}

}  // namespace zorvane
