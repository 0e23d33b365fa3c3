/*
 * Destroys the outermost frame unless the scheduler already did and emptied `root`.
 */
#include "engine/core/RoutineTask.h"

namespace engine {

RoutineTask::RoutineTask(const void* owner, std::coroutine_handle<> root)
    : owner(owner), root(root) {}

RoutineTask::~RoutineTask() {
    if (root) {
        root.destroy();
    }
}

}  // namespace engine
