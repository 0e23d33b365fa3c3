#pragma once

#include "engine/core/Behaviour.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayer.h"

namespace zorvane {

// Every sound effect of the app, one operation per sound, on one effects source. Most
// operations reset the source to pitch 1 and volume 1 first; the power-up and cancel sounds
// raise the pitch and leave it so until the next reset. Clips left unset by the scene are loaded
// from the sounds folder at Awake.
class AudioManager : public engine::Behaviour {
  public:
    static constexpr float POWER_PITCH = 2.5f;
    static constexpr float POWER_VOLUME = 0.5f;

    engine::AudioPlayer soundSource;
    engine::AudioPlayer musicSource;

    engine::AudioClip dropSound, lineClearSound, explodeSound, attackRockSound, powerupSound,
        cancelSound, awesomePowerSound, gameMusic, uiClick, winSound, loseSound, popUpOpen,
        popUpClose, poofSound, fanfare_low, fanfare_mid, fanfare_high, tickSound, bipSound;

    // Seconds until the next button click sounds; counts real time, so clicks also sound at
    // their pace while a tutorial page holds the game (time scale 0).
    float lockoutTimer = 0;
    float lockoutTimeLimit = 0.25f;

    void Awake() override;
    void Update() override;

    void ResetSoundSource();

    void PlayDropSound() { PlayReset(dropSound); }
    void PlayLineClearSound();
    void PlayLineClearChime() { PlayReset(lineClearSound); }
    void PlayLineClearExplosion();
    void PlayBlockRemovalSound() { PlayReset(lineClearSound); }
    void PlayExplodeSound() { PlayReset(explodeSound); }
    void PlayMarkerSound() { PlayReset(popUpOpen); }
    void PlayPowerupSound() { PlayRaised(powerupSound); }
    void PlayCancelSound() { PlayRaised(cancelSound); }
    void PlayAwesomePowerSound();
    void PlayUIClick();
    // After `delay` seconds of game time.
    void PlayPopUpOpenSound(float delay);
    void PlayPoofSound() { PlayReset(poofSound); }
    // 1 the middle fanfare, 2 the high one, any other level the low one.
    void PlayFanfare(int level);
    void PlayTickSound() { PlayReset(tickSound); }
    void PlayBipSound() { PlayReset(bipSound); }
    void PlayLoseSound();
    // Plays one of the clips above on the scene's audio manager; nothing without one.
    static void Play(void (AudioManager::*clip)());
    void PlayWinSound();
    void PlayPopUpCloseSound() {}
    void PlaySplashScreenSound() {}
    void PlayGameMusic();
    void StopGameMusic() { musicSource.Stop(); }
    // Adds `value` to the source's volume when the sum stays within 0..1; otherwise nothing.
    void SetSoundFxVolume(float value) { Nudge(soundSource, value); }
    void SetSoundMusicVolume(float value) { Nudge(musicSource, value); }

  private:
    // A one-shot on the effects source as it is; nothing for a clip the scene left empty.
    void PlayShot(const engine::AudioClip& clip, float volumeScale = 1);
    void PlayReset(const engine::AudioClip& clip);
    void PlayRaised(const engine::AudioClip& clip);
    // A one-shot of its own, untouched by the effects source's pitch and volume.
    static void PlayFree(const engine::AudioClip& clip, float volume);
    static void Nudge(engine::AudioPlayer& source, float value);
    void LoadClips();
};

}  // namespace zorvane
