#pragma once

#include "engine/core/AppEvents.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/SpeechService.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

// Speech by eSpeak NG. A speech thread synthesises each utterance into PCM; the main thread plays
// them one after another as voices of the AudioDevice (so stop, queue and flush are ours, and a
// machine without sound still keeps speech timing). Japanese voices read kana, not kanji: callers
// speak Japanese from its readings.
class ESpeakSpeech : public SpeechService {
  public:
    ESpeakSpeech();
    ~ESpeakSpeech() override;

    // Starts the engine once; every caller hears how that start went.
    void Initialise(InitialiseCallback onInitialised) override;
    bool IsInitialised() const override { return ready; }
    std::vector<SpeechLocale> Locales() const override;
    void SetLanguage(const SpeechLocale& locale) override { language = locale; }
    void SetSpeechRate(float value) override { rate = value; }
    void Speak(Utterance utterance) override;
    void Stop() override;
    bool IsSpeaking() const override { return !queue.empty(); }

    // Starts synthesised utterances and reports finished ones; runs at the end of every frame.
    void Update();

  private:
    struct Job {
        std::uint64_t sequence;
        std::uint64_t generation;
        std::string text;
        std::string voice;
        int wordsPerMinute;
    };
    struct Result {
        std::uint64_t sequence;
        std::vector<std::int16_t> samples;
    };
    struct Queued {
        std::uint64_t sequence;
        Utterance utterance;
        std::optional<AudioClip> clip;  // set once synthesised
        AudioDevice::VoiceId voice = 0;
    };

    // The speech thread: starts eSpeak NG, then synthesises jobs until told to quit.
    void Run();
    void Report(InitialiseCallback onInitialised) const;
    bool StartEngine();
    std::vector<std::int16_t> Synthesise(const Job& job);
    void TakeResults();

    // Shared with the speech thread. The thread reads its own copy of the voices, since a run
    // that ends while the engine still starts destroys the function-local catalogue first.
    const std::vector<SpeechLocale> catalogue = SpeechLocale::Catalogue();
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<Result> results;
    std::vector<SpeechLocale> available;
    bool quitting = false;
    std::atomic<std::uint64_t> generation = 0;  // raised by Stop; older jobs are dropped
    std::atomic<bool> ready = false;
    std::optional<int> startStatus;                 // 0 or -1 once the start is over
    std::vector<InitialiseCallback> awaitingStart;  // callers who asked before that
    std::atomic<int> sampleRate = 22050;

    // Main thread only.
    std::thread thread;
    std::deque<Queued> queue;
    SpeechLocale language;
    float rate = 1;
    std::uint64_t lastSequence = 0;
    AppEvents::EndOfFrameAction::Token endOfFrame = 0;
};

}  // namespace engine
