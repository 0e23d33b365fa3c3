#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/dormant/demo/MessageBehaviour.h"

#include <string>

namespace zorvane {

// The observer demo's right window: listens for the left window's two messages and shows a
// running log of them.
class GUIWindowRight : public MessageBehaviour {
  public:
    std::string chatLog;
    engine::Ref<engine::Text> logText;

    void OnStart() override;
    void HandleMessage(const Message& m);
    void HandleNewPlayerMessage(const Message& m);

  private:
    void Append(const std::string& line);
};

}  // namespace zorvane
