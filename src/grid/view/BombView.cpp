#include "src/grid/view/BombView.h"

#include "engine/core/ClassState.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("BombView", &BombView::ResetClassState);
}

}  // namespace zorvane
