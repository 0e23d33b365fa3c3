#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zorvane {

class Message;
class MessageManager;

// The base of the observer demo's windows: on its first frame it finds the message manager on
// the scene object named "World", then runs OnStart. Handlers are registered under the names
// listeners give, which is how the manager reaches them.
class MessageBehaviour : public engine::Behaviour {
  public:
    engine::Ref<MessageManager> Messenger;

    void Start() override;
    virtual void OnStart() {}
    // Runs the handler of that name; false when there is none.
    bool Handle(std::string_view method, const Message& m);

  protected:
    void AddHandler(std::string name, std::function<void(const Message&)> handler);

  private:
    std::map<std::string, std::function<void(const Message&)>, std::less<>> handlers;
};

}  // namespace zorvane
