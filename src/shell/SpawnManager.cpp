/*
 * Counts every spawn, then calls onSpawn if set or else starts the live round.
 */
#include "src/shell/SpawnManager.h"

#include "src/grid/controller/BlockGridController.h"

namespace zorvane {

void SpawnManager::Spawn() {
    ++spawns;
    if (onSpawn) {
        onSpawn();
    } else {
        BlockGridController::StartRunning();
    }
}

}  // namespace zorvane
