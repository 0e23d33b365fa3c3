#include "src/grid/view/ComboView.h"

#include "engine/core/ClassState.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("ComboView", &ComboView::ResetClassState);
}

void ComboView::AnimateLimitBreak(std::string msg) {
    limitBreaks.push_back(std::move(msg));
}

}  // namespace zorvane
