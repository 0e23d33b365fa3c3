#pragma once

#include "engine/media/SpeechService.h"

#include <deque>
#include <memory>

namespace engine {

// A speech service for tests: it speaks nothing and records every call with the frame and the
// real time (Time) it was made at. Utterances wait in a queue until the test finishes them.
class RecordingSpeech : public SpeechService {
  public:
    struct Call {
        enum class Kind { SetLanguage, SetSpeechRate, Speak, Stop };
        Kind kind;
        std::string text;      // Speak
        std::string language;  // the language code in use (SetLanguage, Speak)
        float rate = 1;        // the rate in use
        float volume = 1;      // Speak
        bool queue = true;     // Speak
        std::string id;        // Speak
        int frame = 0;
        double time = 0;
    };

    // status is what Initialise reports (0 or -1); locales are what the service offers.
    explicit RecordingSpeech(std::vector<SpeechLocale> locales = SpeechLocale::Catalogue(),
                             int status = 0);

    // Reports through the main thread's queue, so the service is ready from the next drain.
    void Initialise(InitialiseCallback onInitialised) override;
    bool IsInitialised() const override { return initialised; }
    std::vector<SpeechLocale> Locales() const override { return locales; }
    void SetLanguage(const SpeechLocale& locale) override;
    void SetSpeechRate(float rate) override;
    void Speak(Utterance utterance) override;
    void Stop() override;
    bool IsSpeaking() const override { return !speaking.empty(); }

    const std::vector<Call>& Calls() const { return calls; }
    // Texts being spoken: the first one is sounding, the others wait.
    std::vector<std::string> Speaking() const;
    // Ends the sounding utterance as if spoken to the end (its callback runs); false when none.
    bool FinishCurrent();

  private:
    Call Record(Call::Kind kind);

    std::vector<SpeechLocale> locales;
    int status;
    bool initialised = false;
    SpeechLocale language;
    float rate = 1;
    std::vector<Call> calls;
    std::deque<Utterance> speaking;
    std::shared_ptr<bool> life = std::make_shared<bool>(true);  // expires with the service
};

}  // namespace engine
