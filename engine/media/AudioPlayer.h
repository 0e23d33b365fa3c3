#pragma once

#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"

#include <vector>

namespace engine {

// One source of sound: an assigned clip played, looped and stopped, and any number of
// overlapping one-shots. Volume and pitch apply to everything it is playing, at once.
class AudioPlayer {
  public:
    AudioPlayer() = default;
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Plays the clip once over whatever is playing, at the source's volume times volumeScale.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // Plays the assigned clip from its start (restarting it when it is playing).
    void Play();
    // Stops the assigned clip and every one-shot.
    void Stop();
    // True while the assigned clip or any one-shot is sounding.
    bool IsPlaying() const;

    const AudioClip& Clip() const { return clip; }
    void SetClip(AudioClip value) { clip = std::move(value); }
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    // Takes effect at the next Play.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

  private:
    struct Shot {
        AudioDevice::VoiceId voice;
        float scale;
    };
    void Apply() const;

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    AudioDevice::VoiceId main = 0;
    std::vector<Shot> shots;
};

}  // namespace engine
