#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Node;
}

namespace zorvane {

// A named message with a text payload, routed by name through the message manager.
class Message {
  public:
    Message(engine::Node* s, std::string n, std::string v)
        : MessageSource(s), MessageName(std::move(n)), MessageValue(std::move(v)) {}
    virtual ~Message() = default;

    engine::Ref<engine::Node> MessageSource;
    std::string MessageName;
    std::string MessageValue;
};

// A message that also names a player.
class NewPlayerMessage : public Message {
  public:
    NewPlayerMessage(engine::Node* s, std::string n, std::string v, int p)
        : Message(s, std::move(n), std::move(v)), PlayerGUID(p) {}

    int PlayerGUID;
};

}  // namespace zorvane
