/*
 * Keeps one loudness for the process, clamps it to 0 to 1 and hands it to AudioDevice, which
 * stores it for devices opened later.
 */
#include "engine/media/AudioListener.h"

#include "engine/core/ClassState.h"
#include "engine/media/AudioDevice.h"

#include <algorithm>

namespace engine {
namespace {

float listenerVolume = 1;

const bool resetRegistered = ClassState::Register("AudioListener", [] { listenerVolume = 1; });

}  // namespace

float AudioListener::Volume() {
    return listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice::SetListenerGain(listenerVolume);
}

}  // namespace engine
