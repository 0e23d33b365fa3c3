/*
 * Turns the round's cues into calls on the audio manager and hands its speech to SpeechUtility.
 * The manager is looked up on each call; without one, cues stay silent and Has answers false.
 */
#include "src/shell/ShellRoundSounds.h"

#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/SpeechUtility.h"

namespace zorvane {

// The delay reaches only POP_UP_OPEN; the other cues ignore it.
void ShellRoundSounds::Play(Cue cue, float delaySeconds) {
    AudioManager* audio = Managers::Audio();
    if (!audio) {
        return;
    }
    switch (cue) {
        case Cue::DROP:
            audio->PlayDropSound();
            break;
        case Cue::LINE_CLEAR:
            audio->PlayLineClearSound();
            break;
        case Cue::LINE_CLEAR_CHIME:
            audio->PlayLineClearChime();
            break;
        case Cue::LINE_CLEAR_EXPLOSION:
            audio->PlayLineClearExplosion();
            break;
        case Cue::BLOCK_REMOVAL:
            audio->PlayBlockRemovalSound();
            break;
        case Cue::POWERUP:
            audio->PlayPowerupSound();
            break;
        case Cue::AWESOME_POWER:
            audio->PlayAwesomePowerSound();
            break;
        case Cue::POP_UP_OPEN:
            audio->PlayPopUpOpenSound(delaySeconds);
            break;
        case Cue::CANCEL:
            audio->PlayCancelSound();
            break;
        case Cue::UI_CLICK:
            audio->PlayUIClick();
            break;
    }
}

bool ShellRoundSounds::Has(Cue cue) const {
    const AudioManager* audio = Managers::Audio();
    if (!audio) {
        return false;
    }
    // Only AWESOME_POWER is tested for an assigned sound; for the other cues an audio manager is
    // enough.
    return cue != Cue::AWESOME_POWER || static_cast<bool>(audio->awesomePowerSound);
}

void ShellRoundSounds::Speak(std::string_view text, std::string_view language) {
    // False means not queued: the new text stops speech in progress.
    SpeechUtility::TextToSpeech(text, language, false);
}

}  // namespace zorvane
