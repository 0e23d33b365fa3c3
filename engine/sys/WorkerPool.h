#pragma once

#include <functional>

namespace engine {

// A few threads that run jobs handed over by routines hopping off the main thread.
class WorkerPool {
  public:
    static void Run(std::function<void()> job);
};

}  // namespace engine
