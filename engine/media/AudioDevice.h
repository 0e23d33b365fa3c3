#pragma once

#include "engine/core/Event.h"
#include "engine/media/AudioClip.h"

#include <cstdint>

namespace engine {

// The process's sound output: the default OpenAL device and its context, opened on first use.
// When no device opens, sound is silent: one log line, and voices still start, stop and report
// themselves playing for the clip's length (in Time::realtimeSinceStartup, so a manual clock
// decides), and game logic runs the same. All calls are made on
// the main thread.
class AudioDevice {
  public:
    using VoiceId = std::uint64_t;

    struct VoiceSettings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };
    struct Playback {
        AudioClip clip;
        VoiceSettings settings;
    };
    using PlayAction = Event<const Playback&>;
    // Every voice started, silent or not (tests of game sound listen here).
    static inline PlayAction OnPlay;

    // Opens the default device unless one is open or has failed; true when sound is audible.
    static bool Open();
    // Stops every voice and closes the device; the next use opens it again.
    static void Close();
    static bool IsSilent();

    static VoiceId Start(const AudioClip& clip, const VoiceSettings& settings);
    static void Adjust(VoiceId voice, float gain, float pitch);
    static bool IsPlaying(VoiceId voice);
    static void Stop(VoiceId voice);

    // The listener's gain, kept across reopening.
    static void SetListenerGain(float gain);
    // Back to the fresh-install values of the class-wide fields: closed, full listener gain,
    // no playback listeners.
    static void ResetClassState();
};

}  // namespace engine
