/*
 * Drives AudioDevice voices for one sound source: main is the voice of the assigned clip, shots
 * are the overlapping ones, and the volume and pitch setters reach them all through Apply.
 */
#include "engine/media/AudioPlayer.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AudioPlayer::~AudioPlayer() {
    Stop();
}

void AudioPlayer::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot) {
        LOG_WARNING(AudioPlayer, "one-shot without a clip");
        return;
    }
    // Forgets finished shots, so the list does not grow with each sound.
    std::erase_if(shots, [](const Shot& shot) { return !AudioDevice::IsPlaying(shot.voice); });
    volumeScale = std::max(volumeScale, 0.0f);
    shots.push_back(
        {AudioDevice::Start(oneShot, {volume * volumeScale, pitch, false}), volumeScale});
}

void AudioPlayer::Play() {
    // Does nothing for 0 or a voice that is already gone.
    AudioDevice::Stop(main);
    main = AudioDevice::Start(clip, {volume, pitch, loop});
}

void AudioPlayer::Stop() {
    AudioDevice::Stop(main);
    main = 0;
    for (const Shot& shot : shots) {
        AudioDevice::Stop(shot.voice);
    }
    shots.clear();
}

bool AudioPlayer::IsPlaying() const {
    return AudioDevice::IsPlaying(main) ||
           std::any_of(shots.begin(), shots.end(),
                       [](const Shot& shot) { return AudioDevice::IsPlaying(shot.voice); });
}

void AudioPlayer::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    Apply();
}

void AudioPlayer::SetPitch(float value) {
    pitch = value;
    Apply();
}

void AudioPlayer::Apply() const {
    AudioDevice::Adjust(main, volume, pitch);
    // Each shot keeps its own scale: volume 0.5 with scale 0.8 gives a gain of 0.4.
    for (const Shot& shot : shots) {
        AudioDevice::Adjust(shot.voice, volume * shot.scale, pitch);
    }
}

}  // namespace engine
