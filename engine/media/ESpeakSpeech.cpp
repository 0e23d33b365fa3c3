/*
 * Turns utterances into PCM on a speech thread and plays them in order from the main thread. Speak
 * adds a job for the thread and an entry to queue under the same sequence number; Run synthesises
 * the job into a result, and Update pairs it with its entry, plays the front one and calls its
 * onDone. Stop raises generation, which marks older work as stale. The mutex guards the job and
 * result lists that both threads touch.
 */
#include "engine/media/ESpeakSpeech.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// eSpeak NG's normal speed, in words per minute, and the range it accepts.
constexpr int kNormalWordsPerMinute = 175;
constexpr int kSlowestWordsPerMinute = 80;
constexpr int kFastestWordsPerMinute = 450;

struct Collector {
    std::vector<std::int16_t>* samples;
    const std::atomic<std::uint64_t>* generation;
    std::uint64_t jobGeneration;
};

// eSpeak NG hands synthesised audio over in blocks; returning 1 abandons the utterance.
int CollectSamples(short* wave, int count, espeak_EVENT* events) {
    // Synthesise passes the Collector as user data; generation is atomic, so it can be read here
    // without the mutex.
    auto& collector = *static_cast<Collector*>(events->user_data);
    if (*collector.generation != collector.jobGeneration) {
        return 1;
    }
    // eSpeak NG marks the end of synthesis with a null wave.
    if (wave && count > 0) {
        collector.samples->insert(collector.samples->end(), wave, wave + count);
    }
    return 0;
}

// A rate of 1 gives 175, 0.2 gives 35 and is raised to 80, and 3 gives 525 and is cut to 450.
int WordsPerMinute(float rate) {
    return std::clamp(int(std::lround(kNormalWordsPerMinute * rate)), kSlowestWordsPerMinute,
                      kFastestWordsPerMinute);
}

}  // namespace

// The catalogue must hold at least one locale; it is declared before language and so is ready
// here.
ESpeakSpeech::ESpeakSpeech() : language(catalogue.front()) {
    endOfFrame = AppEvents::OnEndOfFrame.Add([this] { Update(); });
}

ESpeakSpeech::~ESpeakSpeech() {
    AppEvents::OnEndOfFrame.Remove(endOfFrame);
    {
        // Set under the mutex, so the thread cannot miss it between testing its condition and
        // falling asleep. Raising generation makes CollectSamples abandon the utterance in
        // progress, which keeps the join short.
        std::lock_guard lock(mutex);
        quitting = true;
        ++generation;
    }
    wake.notify_all();
    if (thread.joinable()) {
        thread.join();
    }
    for (const Queued& queued : queue) {
        AudioDevice::Stop(queued.voice);
    }
}

void ESpeakSpeech::Initialise(InitialiseCallback onInitialised) {
    {
        std::lock_guard lock(mutex);
        if (!startStatus) {
            awaitingStart.push_back(std::move(onInitialised));
            if (!thread.joinable()) {
                thread = std::thread(&ESpeakSpeech::Run, this);
            }
            return;
        }
    }
    // startStatus does not change once set, so it can be read without the lock.
    Report(std::move(onInitialised));
}

void ESpeakSpeech::Report(InitialiseCallback onInitialised) const {
    MainThread::Post([onInitialised = std::move(onInitialised), status = *startStatus] {
        onInitialised(status);
    });
}

std::vector<SpeechLocale> ESpeakSpeech::Locales() const {
    std::lock_guard lock(mutex);
    return available;
}

void ESpeakSpeech::Speak(Utterance utterance) {
    if (!ready) {
        LOG_WARNING(ESpeakSpeech, "asked to speak before the speech engine started");
        return;
    }
    if (!utterance.queue) {
        // Comes before the job is made, so that the job carries the raised generation.
        Stop();
    }
    const std::uint64_t sequence = ++lastSequence;
    {
        std::lock_guard lock(mutex);
        jobs.push_back(
            {sequence, generation, utterance.text, language.voice, WordsPerMinute(rate)});
    }
    wake.notify_all();
    queue.push_back({sequence, std::move(utterance), std::nullopt, 0});
}

void ESpeakSpeech::Stop() {
    {
        std::lock_guard lock(mutex);
        // Under the same lock as Run's comparison, so a stale result cannot slip in after the
        // clearing. Dropped utterances get no onDone.
        ++generation;
        jobs.clear();
        results.clear();
    }
    for (const Queued& queued : queue) {
        AudioDevice::Stop(queued.voice);
    }
    queue.clear();
}

void ESpeakSpeech::Update() {
    TakeResults();
    while (!queue.empty()) {
        Queued& front = queue.front();
        if (front.voice == 0 && front.clip && front.clip->FrameCount() > 0) {
            front.voice =
                AudioDevice::Start(*front.clip, {std::clamp(front.utterance.volume, 0.0f, 1.0f)});
        }
        // No clip yet means waiting for synthesis. An empty clip never got a voice, so it counts
        // as finished and its callback still runs.
        const bool finished =
            front.clip && (front.voice == 0 || !AudioDevice::IsPlaying(front.voice));
        if (!finished) {
            return;
        }
        Utterance done = std::move(front.utterance);
        queue.pop_front();  // before the callback, which may speak or stop
        if (done.onDone) {
            done.onDone(done.id);
        }
    }
}

void ESpeakSpeech::TakeResults() {
    std::vector<Result> taken;
    {
        std::lock_guard lock(mutex);
        taken.swap(results);
    }
    for (Result& result : taken) {
        auto found = std::find_if(queue.begin(), queue.end(), [&](const Queued& queued) {
            return queued.sequence == result.sequence;
        });
        if (found != queue.end()) {
            found->clip =
                AudioClip::FromSamples(std::move(result.samples), 1, sampleRate, "speech");
        }
    }
}

void ESpeakSpeech::Run() {
    const bool started = StartEngine();
    {
        std::lock_guard lock(mutex);
        // Status first, since Report reads it; the shared lock means a caller either is in the
        // list or sees the status.
        startStatus = started ? 0 : -1;
        for (InitialiseCallback& waiting : awaitingStart) {
            Report(std::move(waiting));
        }
        awaitingStart.clear();
    }
    while (started) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return quitting || !jobs.empty(); });
            if (quitting) {
                break;
            }
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Runs without the lock, so Speak and Stop need not wait for it.
        std::vector<std::int16_t> samples = Synthesise(job);
        std::lock_guard lock(mutex);
        if (job.generation == generation) {
            results.push_back({job.sequence, std::move(samples)});
        }
    }
    if (started) {
        espeak_ng_Terminate();
    }
}

bool ESpeakSpeech::StartEngine() {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status == ENS_OK) {
        status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    }
    if (status != ENS_OK) {
        char message[512];
        espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
        LOG_ERROR(ESpeakSpeech, "the speech engine did not start: {}", message);
        return false;
    }
    espeak_SetSynthCallback(&CollectSamples);
    sampleRate = espeak_ng_GetSampleRate();
    std::vector<SpeechLocale> loadable;
    for (const SpeechLocale& locale : catalogue) {
        if (espeak_ng_SetVoiceByName(locale.voice.c_str()) == ENS_OK) {
            loadable.push_back(locale);
        } else {
            LOG_WARNING(ESpeakSpeech, "voice {} for {} does not load", locale.voice,
                        locale.displayName);
        }
    }
    std::lock_guard lock(mutex);
    available = std::move(loadable);
    // Last, so whoever sees ready finds the sample rate and voices in place.
    ready = true;
    return true;
}

std::vector<std::int16_t> ESpeakSpeech::Synthesise(const Job& job) {
    std::vector<std::int16_t> samples;
    if (espeak_ng_SetVoiceByName(job.voice.c_str()) != ENS_OK) {
        LOG_WARNING(ESpeakSpeech, "voice {} does not load", job.voice);
        return samples;
    }
    espeak_ng_SetParameter(espeakRATE, job.wordsPerMinute, 0);
    Collector collector{&samples, &generation, job.generation};
    // The size includes the closing zero. Synchronous output makes this call return after the last
    // block, so the local collector outlives its use.
    espeak_ng_Synthesize(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, &collector);
    return samples;
}

}  // namespace engine
