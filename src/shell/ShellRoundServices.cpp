/*
 * Adds one component to the round's node and points the round's services at its members, so those
 * pointers hold only while the component exists.
 */
#include "src/shell/ShellRoundServices.h"

#include "engine/core/Node.h"
#include "src/grid/controller/BlockGridController.h"

namespace zorvane {

void ShellRoundServices::Install(BlockGridController& round) {
    ShellRoundServices& shell = round.node().AddComponent<ShellRoundServices>();
    round.services.score = &shell.score;
    round.services.sounds = &shell.sounds;
    round.services.messages = &shell.messages;
    round.services.overlays = &shell.overlays;
    round.services.host = &shell.host;
}

}  // namespace zorvane
