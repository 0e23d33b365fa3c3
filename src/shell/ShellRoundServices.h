#pragma once

#include "engine/core/Component.h"
#include "src/shell/ShellRoundHost.h"
#include "src/shell/ShellRoundMessages.h"
#include "src/shell/ShellRoundOverlays.h"
#include "src/shell/ShellRoundScore.h"
#include "src/shell/ShellRoundSounds.h"

namespace zorvane {

class BlockGridController;

// The shell's side of the round, kept on the round's node so it lives as long as the round.
// The tutorial answers for itself.
class ShellRoundServices : public engine::Component {
  public:
    // Adds the services to the round's node and hands them to the round.
    static void Install(BlockGridController& round);

  private:
    ShellRoundScore score;
    ShellRoundSounds sounds;
    ShellRoundMessages messages;
    ShellRoundOverlays overlays;
    ShellRoundHost host;
};

}  // namespace zorvane
