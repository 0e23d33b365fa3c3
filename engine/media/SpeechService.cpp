#include "engine/media/SpeechService.h"

#include "engine/core/ClassState.h"
#include "engine/media/ESpeakSpeech.h"

namespace engine {
namespace {

std::unique_ptr<SpeechService>& Slot() {
    static std::unique_ptr<SpeechService> service;
    return service;
}

}  // namespace

SpeechService& SpeechService::Current() {
    if (!Slot()) {
        Slot() = std::make_unique<ESpeakSpeech>();
    }
    return *Slot();
}

void SpeechService::Install(std::unique_ptr<SpeechService> service) {
    Slot() = std::move(service);
}

// A fresh install speaks through eSpeak NG, made when first asked for.
const bool resetRegistered =
    ClassState::Register("SpeechService", [] { SpeechService::Install(nullptr); });

}  // namespace engine
