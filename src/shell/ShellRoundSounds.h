#pragma once

#include "src/grid/controller/round/RoundSounds.h"

namespace zorvane {

// The round's cues on the managers' audio manager; speech through the speech utility.
class ShellRoundSounds : public RoundSounds {
  public:
    void Play(Cue cue, float delaySeconds) override;
    bool Has(Cue cue) const override;
    void Speak(std::string_view text, std::string_view language) override;
};

}  // namespace zorvane
