/*
 * Marks a routine's task as detached and shares its ownership, so the task outlives the hop;
 * ResumeOnMain clears the mark, then continues or destroys it.
 */
#include "engine/core/DetachedRoutine.h"

#include "engine/core/RoutineScheduler.h"

#include <utility>

namespace engine {

DetachedRoutine DetachRoutine(RoutinePromiseBase& promise, std::coroutine_handle<> at) {
    DetachedRoutine detached;
    detached.task = promise.task->shared_from_this();
    detached.at = at;
    promise.task->detached = true;
    return detached;
}

void DetachedRoutine::ResumeOnMain() const {
    task->detached = false;
    if (task->stopped) {
        if (task->root) {
            // Emptying root first leaves no handle to a destroyed frame.
            std::exchange(task->root, {}).destroy();
        }
        return;
    }
    RoutineScheduler::Resume(*task, at);
}

}  // namespace engine
