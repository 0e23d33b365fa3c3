#pragma once

#include "engine/core/Routine.h"

#include <atomic>
#include <coroutine>
#include <memory>

namespace engine {

// One started routine: owns its outermost frame (nested frames are owned by the frames awaiting
// them, so destroying the outermost destroys them all).
class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
  public:
    RoutineTask(const void* owner, std::coroutine_handle<> root);
    ~RoutineTask();
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;

    const void* owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> resumeAt;  // the innermost frame, where the routine waits
    RoutineWait wait;
    bool stopped = false;
    bool running = false;
    bool finished = false;
    std::atomic<bool> detached = false;  // off the routine passes (on a worker, or posted back)
};

}  // namespace engine
