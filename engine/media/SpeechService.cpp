#include "engine/media/SpeechService.h"

#include "engine/core/AppEvents.h"
#include "engine/core/ClassState.h"
#include "engine/media/ESpeakSpeech.h"

namespace engine {
namespace {

struct Slot {
    std::unique_ptr<SpeechService> service;
    Subscription quit;
};

// Never destroyed: the service is stopped when the run quits, while everything its thread
// posts to still lives, not among the static destructors.
Slot& TheSlot() {
    static Slot& slot = *new Slot;
    return slot;
}

}  // namespace

SpeechService& SpeechService::Current() {
    Slot& slot = TheSlot();
    if (!slot.service) {
        Install(std::make_unique<ESpeakSpeech>());
    }
    return *slot.service;
}

void SpeechService::Install(std::unique_ptr<SpeechService> service) {
    Slot& slot = TheSlot();
    slot.service = std::move(service);
    slot.quit =
        slot.service ? Subscription(AppEvents::OnQuit, [] { Install(nullptr); }) : Subscription();
}

// A fresh install speaks through eSpeak NG, made when first asked for.
const bool resetRegistered =
    ClassState::Register("SpeechService", [] { SpeechService::Install(nullptr); });

}  // namespace engine
