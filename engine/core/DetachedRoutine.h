#pragma once

#include <coroutine>
#include <memory>

namespace engine {

class RoutineTask;
struct RoutinePromiseBase;

// A routine handed to code outside the routine passes (the worker hop). The scheduler leaves it
// alone until ResumeOnMain, which must run on the main thread.
class DetachedRoutine {
  public:
    // Continues the routine where it was detached, or destroys it when it was stopped meanwhile.
    void ResumeOnMain() const;
    std::coroutine_handle<> frame() const { return at; }

  private:
    friend DetachedRoutine DetachRoutine(RoutinePromiseBase& promise, std::coroutine_handle<> at);
    std::shared_ptr<RoutineTask> task;
    std::coroutine_handle<> at;
};
DetachedRoutine DetachRoutine(RoutinePromiseBase& promise, std::coroutine_handle<> at);

}  // namespace engine
