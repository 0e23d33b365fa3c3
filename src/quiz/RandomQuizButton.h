#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace zorvane {

// The in-game button that opens a random quiz on the falling block and the queue's head: a block
// beside the message card, turned over while its quiz is open (the round's
// `randomButtonBlock`).
extern const engine::Template<engine::Button> RandomQuizButtonTemplate;

}  // namespace zorvane
