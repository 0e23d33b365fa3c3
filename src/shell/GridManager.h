#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The older falling-shape engine's grid, kept because the restart paths still clear it. The live
// game puts nothing in it.
class GridManager : public engine::Behaviour {
  public:
    // Destroys the children of the game manager's block holder, when it has one.
    void ClearBoard();
};

}  // namespace zorvane
