/*
 * Empties the game manager's block holder but keeps the holder itself; without a game manager or a
 * holder it does nothing.
 */
#include "src/shell/GridManager.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"

namespace zorvane {

void GridManager::ClearBoard() {
    GameManager* game = Managers::Game();
    if (!game || !game->blockHolder) {
        return;
    }
    engine::Node& holder = *game->blockHolder;
    for (size_t i = 0; i < holder.childCount(); ++i) {
        engine::Destroy(holder.GetChild(i));
    }
}

}  // namespace zorvane
