#pragma once

#include "engine/core/Routine.h"
#include "engine/core/RoutineTask.h"

#include <coroutine>
#include <memory>
#include <vector>

namespace engine {

// The routines of a scene, resumed by the frame loop in the order they were started.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Waits for routines still on a worker thread to come back, then destroys every frame.
    ~RoutineScheduler();

    RoutineHandle Start(const void* owner, std::coroutine_handle<> root,
                        RoutinePromiseBase& promise);
    // Stops the routine when `owner` started it.
    void Stop(const RoutineHandle& routine, const void* owner);
    void StopAll(const void* owner);
    // The pass after Update (every wait but end of frame) and the end-of-frame pass.
    void ResumeFrame();
    void ResumeEndOfFrame();
    size_t Count() const;

    // Runs a parked or detached routine on the calling (main) thread.
    static void Resume(RoutineTask& task, std::coroutine_handle<> at);
    static bool InEndOfFramePass();

  private:
    void ResumePass(bool endOfFrame);
    bool IsDue(RoutineTask& task, bool endOfFrame);
    void Reap();
    static void Stop(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks;
    int passDepth = 0;
};

}  // namespace engine
