/*
 * Sends the left window's two messages through the manager found at start; without a manager, a
 * press does nothing.
 */
#include "src/dormant/demo/GUIWindowLeft.h"

#include "engine/core/Random.h"
#include "src/dormant/demo/Message.h"
#include "src/dormant/demo/MessageManager.h"

namespace zorvane {

void GUIWindowLeft::SendGenericMessage() {
    if (MessageManager* messenger = Messenger.Get()) {
        messenger->SendToListeners(
            Message(&node(), "WindowRightMessage",
                    "I am a generic message with just a set of strings for a name/value pair"));
    }
}

void GUIWindowLeft::SendNewPlayerMessage() {
    if (MessageManager* messenger = Messenger.Get()) {
        // The upper bound is excluded, so the largest id is 65535.
        const int guid = engine::Random::Decoration().Range(1, 65536);
        // The manager takes the message by reference to its base, so the receiving handler can
        // still cast back to reach the id.
        messenger->SendToListeners(NewPlayerMessage(&node(), "WindowRightNewPlayerMessage",
                                                    "I am a specialized message with a PlayerGUID",
                                                    guid));
    }
}

}  // namespace zorvane
