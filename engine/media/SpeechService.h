#pragma once

#include "engine/media/SpeechLocale.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Text-to-speech as the game uses it. Callbacks run on the main thread, later than the call
// that caused them.
class SpeechService {
  public:
    // 0 once the service can speak, -1 when it cannot start.
    using InitialiseCallback = std::function<void(int status)>;
    using DoneCallback = std::function<void(const std::string& utteranceId)>;

    struct Utterance {
        std::string text;
        // true: after what is being spoken; false: interrupts it and everything queued.
        bool queue = true;
        float volume = 1;  // 0 to 1
        std::string id;
        DoneCallback onDone;  // when it has been spoken to the end (not when stopped)
    };

    virtual ~SpeechService() = default;

    virtual void Initialise(InitialiseCallback onInitialised) = 0;
    virtual bool IsInitialised() const = 0;
    virtual std::vector<SpeechLocale> Locales() const = 0;
    // Utterances asked for from now on use this voice.
    virtual void SetLanguage(const SpeechLocale& locale) = 0;
    // 1 is normal speed; utterances asked for from now on use it.
    virtual void SetSpeechRate(float rate) = 0;
    virtual void Speak(Utterance utterance) = 0;
    // Silences what is being spoken and drops what is queued.
    virtual void Stop() = 0;
    virtual bool IsSpeaking() const = 0;

    // The process's service: eSpeak NG unless another was installed (tests install a recorder).
    static SpeechService& Current();
    static void Install(std::unique_ptr<SpeechService> service);
};

}  // namespace engine
