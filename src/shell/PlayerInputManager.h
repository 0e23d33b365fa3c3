#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The older falling-shape engine's input; dormant, held by the manager registry.
class PlayerInputManager : public engine::Behaviour {};

}  // namespace zorvane
