/*
 * Connects a window to the manager on the "World" object and runs its handlers by name.
 */
#include "src/dormant/demo/MessageBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "src/dormant/demo/MessageManager.h"

namespace zorvane {

void MessageBehaviour::Start() {
    const engine::Node* world = node().scene().RootParent().Find("World");
    Messenger = world ? world->GetComponent<MessageManager>() : nullptr;
    if (!Messenger) {
        LOG_ERROR(MessageBehaviour,
                  "World.MessageManager could not be found.  Insure there is a World object with "
                  "a MessageManager script attached.");
    }
    // Runs even when no manager was found, so an override must check Messenger before using it.
    OnStart();
}

bool MessageBehaviour::Handle(std::string_view method, const Message& m) {
    const auto found = handlers.find(method);
    if (found == handlers.end()) {
        // A missing name is an ordinary result, as the manager offers a message to several
        // windows.
        return false;
    }
    found->second(m);
    return true;
}

void MessageBehaviour::AddHandler(std::string name, std::function<void(const Message&)> handler) {
    // Adding a name again replaces its earlier handler.
    handlers.insert_or_assign(std::move(name), std::move(handler));
}

}  // namespace zorvane
