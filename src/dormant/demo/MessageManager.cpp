/*
 * Passes a message to the windows under each listener whose name matches.
 */
#include "src/dormant/demo/MessageManager.h"

#include "src/dormant/demo/Message.h"
#include "src/dormant/demo/MessageBehaviour.h"

namespace zorvane {

void MessageManager::SendToListeners(const Message& m) const {
    const std::vector<Listener> chosen = listeners;  // a handler may register more
    for (const Listener& listener : chosen) {
        engine::Node* target = listener.ForwardToObject.Get();
        // A listener whose target is gone is skipped but stays in the list.
        if (listener.ListenFor != m.MessageName || !target) {
            continue;
        }
        for (MessageBehaviour* window : target->GetComponentsInChildren<MessageBehaviour>(true)) {
            // The result is ignored: windows without that handler are simply passed over.
            window->Handle(listener.ForwardToMethod, m);
        }
    }
}

}  // namespace zorvane
