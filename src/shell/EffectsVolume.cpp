/*
 * Passes each effects volume announced by the settings menu to the audio listener, subscribing in
 * Awake.
 */
#include "src/shell/EffectsVolume.h"

#include "engine/media/AudioListener.h"
#include "src/settings/SettingsMenu.h"

namespace zorvane {

void EffectsVolume::Awake() {
    volumeSet = engine::Subscription(SettingsMenu::OnEffectsVolumeSet,
                                     [](float v) { engine::AudioListener::SetVolume(v); });
}

}  // namespace zorvane
