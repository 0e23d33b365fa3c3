#include "src/shell/MessageDisplay.h"

#include "engine/core/ClassState.h"
#include "engine/store/Prefs.h"
#include "src/shell/StandIn.h"

namespace zorvane {

namespace {
const bool registered =
    engine::ClassState::Register("MessageDisplay", &MessageDisplay::ResetClassState);
}

void MessageDisplay::Display(std::string lexigram) {
    StandIn::Announce("MessageDisplay", "no card shows, so nothing waits for one");
    displayed.push_back(std::move(lexigram));
}

void MessageDisplay::Reset(bool) {
    isPlaying = false;
    displayed.clear();
}

int MessageDisplay::GetSpeechOrder() {
    return engine::Prefs::GetInt("speechorder", 0);
}

void MessageDisplay::SetSpeechOrder(int speechOrder) {
    engine::Prefs::SetInt("speechorder", speechOrder);
}

void MessageDisplay::ResetClassState() {
    easyModeIntervalTime = 2.0f;
    isPlaying = false;
    displayed.clear();
}

}  // namespace zorvane
