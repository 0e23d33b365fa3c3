#include "src/shell/SpawnManager.h"

#include "src/shell/BlockGridController.h"

namespace zorvane {

void SpawnManager::Spawn() {
    ++spawns;
    BlockGridController::StartRunning();
}

}  // namespace zorvane
