#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "src/settings/PreferenceKey.h"

namespace zorvane {

// What a switch stands for: its typed key and the event a flip reports (with the new value
// under `payloadKey`).
struct SwitchSetting {
    const PreferenceKey<bool>* key;
    const char* event;
    const char* payloadKey;
    // Where a setting does more than write its key: storing, or reading without a key.
    void (*store)(bool) = nullptr;
    bool (*read)() = nullptr;
};

// One switch over its setting: every showing turns the toggle to the stored value, and a tap flips
// the stored value rather than trusting the toggle's, so a locked or stale toggle changes nothing
// wrongly.
class SwitchView : public engine::Behaviour {
  public:
    SwitchSetting setting{};
    engine::Ref<engine::Toggle> toggle;

    void Init();
    // Makes a tap on the toggle flip the setting.
    void Bind();

  private:
    bool Stored() const;
    void Flip();
};

}  // namespace zorvane
