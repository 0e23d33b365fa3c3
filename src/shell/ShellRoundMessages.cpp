/*
 * Forwards the round's card calls to MessageDisplay's static functions and holds no state of its
 * own; a reset passes false.
 */
#include "src/shell/ShellRoundMessages.h"

#include "src/shell/MessageDisplay.h"

namespace zorvane {

void ShellRoundMessages::Display(const JapaneseLexigram& lexigram, bool isPriority) {
    MessageDisplay::Display(lexigram, isPriority);
}

bool ShellRoundMessages::IsStillDisplaying() const {
    return MessageDisplay::IsStillDisplaying();
}

void ShellRoundMessages::Reset() {
    MessageDisplay::Reset(false);
}

}  // namespace zorvane
