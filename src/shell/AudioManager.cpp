/*
 * Loads the app's sound clips and plays them through two sources, one for effects and one for
 * music. Most operations go through PlayReset or PlayRaised, which set the shared effects source's
 * pitch and volume before PlayShot starts the clip. PlayFree goes round that source and starts the
 * clip on the device with its own gain. Because pitch and volume stay on the source, each
 * operation has to choose whether to reset them first.
 */
#include "src/shell/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/media/AudioDevice.h"
#include "engine/store/Assets.h"
#include "src/shell/Managers.h"

#include <string>
#include <utility>

namespace zorvane {

namespace {

using engine::AudioClip;

// Each clip field and the sounds-folder file it comes from.
const std::pair<AudioClip AudioManager::*, const char*> clipFiles[] = {
    {&AudioManager::dropSound, "drop"},
    {&AudioManager::lineClearSound, "chime"},
    {&AudioManager::explodeSound, "explosion"},
    {&AudioManager::attackRockSound, "attack-rock"},
    {&AudioManager::powerupSound, "power-up"},
    {&AudioManager::cancelSound, "cancel"},
    {&AudioManager::awesomePowerSound, "awesome-power"},
    {&AudioManager::gameMusic, "music-loop"},
    {&AudioManager::uiClick, "click"},
    {&AudioManager::winSound, "win"},
    {&AudioManager::loseSound, "lose"},
    {&AudioManager::popUpOpen, "popup-open"},
    {&AudioManager::popUpClose, "popup-close"},
    {&AudioManager::poofSound, "poof"},
    {&AudioManager::fanfare_low, "fanfare-low"},
    {&AudioManager::fanfare_mid, "fanfare-mid"},
    {&AudioManager::fanfare_high, "fanfare-high"},
    {&AudioManager::tickSound, "tick"},
    {&AudioManager::bipSound, "bip"},
};

}  // namespace

void AudioManager::Awake() {
    LoadClips();
}

void AudioManager::LoadClips() {
    for (auto [field, file] : clipFiles) {
        AudioClip& clip = this->*field;
        // A clip that is already set is kept; the file only fills an empty field.
        if (clip) {
            continue;
        }
        const std::string name = std::string("sounds/") + file + ".wav";
        if (auto path = engine::Assets::Find(name)) {
            // A file that fails to load leaves the clip empty, and PlayShot and PlayFree skip
            // empty clips.
            clip = AudioClip::LoadWav(*path).value_or(AudioClip());
        } else {
            LOG_WARNING(AudioManager, "no sound {}", name);
        }
    }
}

void AudioManager::Update() {
    // Counts down until it reaches zero or just below, which is why PlayUIClick tests for <= 0.
    if (lockoutTimer > 0) {
        lockoutTimer -= engine::Time::unscaledDeltaTime;
    }
}

void AudioManager::ResetSoundSource() {
    soundSource.SetPitch(1);
    soundSource.SetVolume(1);
}

void AudioManager::PlayShot(const AudioClip& clip, float volumeScale) {
    if (clip) {
        soundSource.PlayOneShot(clip, volumeScale);
    }
}

void AudioManager::PlayReset(const AudioClip& clip) {
    ResetSoundSource();
    PlayShot(clip);
}

void AudioManager::PlayRaised(const AudioClip& clip) {
    soundSource.SetPitch(POWER_PITCH);
    soundSource.SetVolume(POWER_VOLUME);
    PlayShot(clip);
}

void AudioManager::PlayFree(const AudioClip& clip, float volume) {
    if (clip) {
        engine::AudioDevice::Start(clip, {.gain = volume});
    }
}

// Three layers at once: the chime at full scale, the explosion at half and the rock at three
// quarters. One reset at the start serves all three.
void AudioManager::PlayLineClearSound() {
    PlayReset(lineClearSound);
    PlayShot(explodeSound, 0.5f);
    PlayShot(attackRockSound, 0.75f);
}

void AudioManager::PlayLineClearExplosion() {
    PlayReset(explodeSound);
    PlayShot(attackRockSound);
}

void AudioManager::PlayAwesomePowerSound() {
    ResetSoundSource();
    PlayFree(awesomePowerSound, 0.5f);
}

void AudioManager::PlayUIClick() {
    ResetSoundSource();
    // A click 0.1 s after a sounded one finds about 0.15 s left and stays silent. It does not
    // restart the lockout, so steady fast clicking still sounds at intervals.
    if (lockoutTimer <= 0) {
        PlayFree(uiClick, 0.25f);
        lockoutTimer = lockoutTimeLimit;
    }
}

void AudioManager::PlayPopUpOpenSound(float delay) {
    // The reset happens at the call, not after the wait; the clip plays with the pitch and volume
    // the source has when the delay ends.
    ResetSoundSource();
    StartRoutine([this, delay]() -> engine::Routine {
        co_await engine::Wait(delay);
        PlayShot(popUpOpen);
    });
}

void AudioManager::PlayFanfare(int level) {
    PlayReset(level == 1 ? fanfare_mid : level == 2 ? fanfare_high : fanfare_low);
}

void AudioManager::PlayLoseSound() {
    musicSource.Stop();
    PlayReset(loseSound);
}

void AudioManager::PlayWinSound() {
    ResetSoundSource();
    musicSource.Stop();
    // Played as the source's own clip, unlike the one-shots of the other effects.
    soundSource.SetClip(winSound);
    soundSource.Play();
}

void AudioManager::PlayGameMusic() {
    musicSource.SetClip(gameMusic);
    musicSource.SetLoop(true);
    musicSource.Play();
}

void AudioManager::Nudge(engine::AudioPlayer& source, float value) {
    const float sum = source.Volume() + value;
    // A sum outside the range is dropped, not clamped: at 0.95, adding 0.1 leaves the volume at
    // 0.95.
    if (sum >= 0 && sum <= 1) {
        source.SetVolume(sum);
    }
}

void AudioManager::Play(void (AudioManager::*clip)()) {
    if (AudioManager* audio = Managers::Audio()) {
        (audio->*clip)();
    }
}

}  // namespace zorvane
