/*
 * Holds references to its toggles and enforces that one being on puts the rest off. Toggles
 * register themselves and report when they go on; the group then writes the others' values
 * directly, without going back through Toggle::Set() and its group rule.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) {
        toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Also clears out references whose toggle is gone.
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Loops over a copy, as a listener may register or unregister toggles and so change the list.
    // Each reference is checked when its turn comes.
    for (const Ref<Toggle>& ref : std::vector<Ref<Toggle>>(toggles)) {
        Toggle* other = ref.Get();
        if (other && other != &toggle && other->isOn()) {
            other->on = false;
            other->ShowGraphic();
            if (sendCallback) {
                other->onValueChanged.Invoke(false);
            }
        }
    }
}

// "Active" means on here; the result is in order of registration.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> found;
    for (const Ref<Toggle>& ref : toggles) {
        if (Toggle* toggle = ref.Get(); toggle && toggle->isOn()) {
            found.push_back(toggle);
        }
    }
    return found;
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto found = ActiveToggles();
    return found.empty() ? nullptr : found.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool kept = allowSwitchOff;
    // Lifted for the loop, or Toggle::Set() would turn the last toggle on again. Listeners called
    // meanwhile see it as true.
    allowSwitchOff = true;
    for (Toggle* toggle : ActiveToggles()) {
        toggle->Set(false, sendCallback);
    }
    allowSwitchOff = kept;
}

}  // namespace engine
