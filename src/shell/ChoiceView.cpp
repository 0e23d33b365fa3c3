/*
 * Shows a stored choice on a group of toggles and reports the player's new choice through
 * callbacks.
 */
#include "src/shell/ChoiceView.h"

namespace zorvane {

void ChoiceView::Init() {
    if (shown) {
        shown();
    }
    const int chosen = stored ? stored() : -1;
    if (chosen < 0) {
        return;
    }
    for (size_t i = 0; i < toggles.size(); ++i) {
        // Without notification, so that showing the stored value does not choose it again.
        toggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == chosen);
    }
}

void ChoiceView::Bind() {
    for (size_t i = 0; i < toggles.size(); ++i) {
        toggles[i]->onValueChanged.Add([this, value = static_cast<int>(i)](bool on) {
            if (on && choose) {
                choose(value);
            }
        });
    }
}

}  // namespace zorvane
