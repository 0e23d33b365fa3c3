#pragma once

#include <string_view>

namespace zorvane {

// The round's sound effects and spoken calls.
class RoundSounds {
  public:
    enum class Cue {
        DROP,
        LINE_CLEAR,
        LINE_CLEAR_CHIME,
        LINE_CLEAR_EXPLOSION,
        BLOCK_REMOVAL,
        POWERUP,
        AWESOME_POWER,
        POP_UP_OPEN,
        // A store power-up refused.
        CANCEL,
        // The random-quiz button pressed.
        UI_CLICK,
    };
    virtual ~RoundSounds() = default;
    virtual void Play(Cue cue, float delaySeconds) = 0;
    // Whether the cue has a clip to play.
    virtual bool Has(Cue cue) const = 0;
    // Spoken at once, cutting off whatever is being said.
    virtual void Speak(std::string_view text, std::string_view language) = 0;
};

}  // namespace zorvane
