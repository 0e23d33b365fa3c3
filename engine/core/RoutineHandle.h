#pragma once

#include <memory>
#include <utility>

namespace engine {

class RoutineTask;

// Names a started routine; stays valid (reading as not running) after the routine ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

  private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}
    std::weak_ptr<RoutineTask> task;
};

}  // namespace engine
