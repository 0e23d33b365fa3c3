#pragma once

namespace zorvane {

class RoundHost;
class RoundMessages;
class RoundOverlays;
class RoundScore;
class RoundSounds;
class RoundTutorial;

// What the round asks of the game around it. A service left unset is not there: no score
// (it reads 0), no sound, no card, nothing to teach, no quiz, no game states.
struct RoundServices {
    RoundScore* score = nullptr;
    RoundSounds* sounds = nullptr;
    RoundMessages* messages = nullptr;
    RoundTutorial* tutorial = nullptr;
    RoundOverlays* overlays = nullptr;
    RoundHost* host = nullptr;
};

}  // namespace zorvane
