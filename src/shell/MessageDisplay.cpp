#include "src/shell/MessageDisplay.h"

#include "engine/core/ClassState.h"
#include "engine/store/Prefs.h"

namespace zorvane {

namespace {
const bool registered =
    engine::ClassState::Register("MessageDisplay", &MessageDisplay::ResetClassState);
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
