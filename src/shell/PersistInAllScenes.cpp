/*
 * Awake keeps its object across scene loads, or destroys it when `created` was already set before
 * the call.
 */
#include "src/shell/PersistInAllScenes.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace zorvane {

void PersistInAllScenes::Awake() {
    if (created) {
        LOG(PersistInAllScenes, "Destroying {}", node().name);
        engine::Destroy(node());
        return;
    }
    node().KeepAcrossLoads();
    created = true;
}

}  // namespace zorvane
