#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The hook through which the end of the zoom into play starts the round.
class SpawnManager : public engine::Behaviour {
  public:
    void Spawn();
    // Rounds started this run.
    int spawnCount() const { return spawns; }

  private:
    int spawns = 0;
};

}  // namespace zorvane
