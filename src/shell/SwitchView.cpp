/*
 * Shows a stored boolean on a toggle and flips it on a tap; a setting's own read and store
 * functions take precedence over its key.
 */
#include "src/shell/SwitchView.h"

#include "engine/sys/Analytics.h"

namespace zorvane {

bool SwitchView::Stored() const {
    return setting.read ? setting.read() : setting.key->Get();
}

void SwitchView::Init() {
    toggle->SetIsOnWithoutNotify(Stored());
}

void SwitchView::Bind() {
    toggle->onValueChanged.Add([this](bool) { Flip(); });
}

void SwitchView::Flip() {
    if (!toggle->interactable()) {
        return;
    }
    const bool on = !Stored();
    // Set without notifying, since a notification could call Flip again from inside itself through
    // Bind's listener.
    toggle->SetIsOnWithoutNotify(on);
    if (setting.store) {
        setting.store(on);
    } else {
        setting.key->Set(on);
    }
    engine::Analytics::CustomEvent(setting.event, {{setting.payloadKey, on}});
}

}  // namespace zorvane
