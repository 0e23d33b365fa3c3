#pragma once

#include "engine/core/Behaviour.h"
#include "src/dormant/demo/Listener.h"

#include <vector>

namespace zorvane {

class Message;

// Routes messages by name to the listeners registered for that name, in registration order.
class MessageManager : public engine::Behaviour {
  public:
    std::vector<Listener> listeners;

    void RegisterListener(Listener l) { listeners.push_back(std::move(l)); }
    // Delivers to every window on each listener's object and below that has the handler.
    void SendToListeners(const Message& m) const;
};

}  // namespace zorvane
