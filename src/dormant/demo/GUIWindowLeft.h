#pragma once

#include "src/dormant/demo/MessageBehaviour.h"

namespace zorvane {

// The observer demo's left window: its two buttons send a generic message and a new-player
// message through the manager.
class GUIWindowLeft : public MessageBehaviour {
  public:
    static constexpr const char* GENERIC = "Send Generic Message";
    static constexpr const char* NEW_PLAYER = "Send New Player Message";

    void SendGenericMessage();
    // With a player id from 1 to 65535.
    void SendNewPlayerMessage();
};

}  // namespace zorvane
