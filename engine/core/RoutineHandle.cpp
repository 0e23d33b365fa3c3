#include "engine/core/RoutineHandle.h"

#include "engine/core/RoutineTask.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineTask> running = task.lock();
    // A detached routine's flags belong to its worker until it is handed back.
    return running && (running->detached || (!running->finished && !running->stopped));
}

}  // namespace engine
