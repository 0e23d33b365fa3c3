#pragma once

#include "engine/core/Behaviour.h"

#include <functional>

namespace zorvane {

// The hook through which the end of the zoom into play starts the round.
class SpawnManager : public engine::Behaviour {
  public:
    void Spawn();
    // Starts something else than the live round when set: the older engine's demo.
    std::function<void()> onSpawn;
    // Rounds started this run.
    int spawnCount() const { return spawns; }

  private:
    int spawns = 0;
};

}  // namespace zorvane
