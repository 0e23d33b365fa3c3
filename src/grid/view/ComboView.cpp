#include "src/grid/view/ComboView.h"

#include "engine/core/ClassState.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("ComboView", &ComboView::ResetClassState);
}  // namespace

void ComboView::ResetClassState() {
    shown.clear();
}

void ComboView::AnimateCombo(int combo) {
    shown.push_back(combo);
}

}  // namespace zorvane
