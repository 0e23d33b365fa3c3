/*
 * Shows the stored choice on the toggles and hands a toggle's index to Choose when it turns on.
 */
#include "src/shell/SelectView.h"

namespace zorvane {

void SelectView::Init() {
    const int chosen = StoredChoice();
    if (chosen < 0) {
        return;
    }
    for (size_t i = 0; i < toggles.size(); ++i) {
        // Set silently, so that showing the choice does not store it again.
        toggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == chosen);
    }
}

void SelectView::Bind() {
    for (size_t i = 0; i < toggles.size(); ++i) {
        toggles[i]->onValueChanged.Add([this, value = static_cast<int>(i)](bool on) {
            if (on) {
                Choose(value);
            }
        });
    }
}

}  // namespace zorvane
