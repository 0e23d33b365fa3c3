#include "src/shell/SpawnManager.h"

#include "src/grid/controller/BlockGridController.h"

namespace zorvane {

void SpawnManager::Spawn() {
    ++spawns;
    BlockGridController::StartRunning();
}

}  // namespace zorvane
