/*
 * Keeps speech in memory instead of sounding it: setters and Speak store their values and append a
 * snapshot made by Record, while a separate queue holds what counts as being spoken. Nothing
 * leaves that queue by itself; FinishCurrent takes the front entry, and Stop or an interrupting
 * Speak clears it. Only FinishCurrent runs a done callback.
 */
#include "engine/media/RecordingSpeech.h"

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace engine {

RecordingSpeech::RecordingSpeech(std::vector<SpeechLocale> locales, int status)
    : locales(std::move(locales)), status(status) {}

void RecordingSpeech::Initialise(InitialiseCallback onInitialised) {
    // The service may be replaced before the report is delivered.
    std::weak_ptr<bool> alive = life;
    MainThread::Post([this, alive, onInitialised] {
        if (alive.expired()) {
            return;
        }
        // Set before the callback, so one that asks IsInitialised gets the answer matching its
        // status.
        initialised = status == 0;
        onInitialised(status);
    });
}

void RecordingSpeech::SetLanguage(const SpeechLocale& locale) {
    // Stored first, so the recorded call carries the new language code.
    language = locale;
    calls.push_back(Record(Call::Kind::SetLanguage));
}

void RecordingSpeech::SetSpeechRate(float value) {
    rate = value;
    calls.push_back(Record(Call::Kind::SetSpeechRate));
}

void RecordingSpeech::Speak(Utterance utterance) {
    Call call = Record(Call::Kind::Speak);
    call.text = utterance.text;
    call.volume = utterance.volume;
    call.queue = utterance.queue;
    call.id = utterance.id;
    calls.push_back(std::move(call));
    if (!utterance.queue) {
        speaking.clear();
    }
    speaking.push_back(std::move(utterance));
}

void RecordingSpeech::Stop() {
    calls.push_back(Record(Call::Kind::Stop));
    speaking.clear();
}

std::vector<std::string> RecordingSpeech::Speaking() const {
    std::vector<std::string> texts;
    for (const Utterance& utterance : speaking) {
        texts.push_back(utterance.text);
    }
    return texts;
}

bool RecordingSpeech::FinishCurrent() {
    if (speaking.empty()) {
        return false;
    }
    // Taken off the queue before its callback runs, so a callback may call Speak or Stop without
    // destroying the function it runs in.
    Utterance done = std::move(speaking.front());
    speaking.pop_front();
    if (done.onDone) {
        done.onDone(done.id);
    }
    return true;
}

RecordingSpeech::Call RecordingSpeech::Record(Call::Kind kind) {
    return Call{kind,
                {},
                language.languageCode,
                rate,
                1,
                true,
                {},
                Time::frameCount,
                Time::realtimeSinceStartup};
}

}  // namespace engine
