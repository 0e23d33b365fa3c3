#include "engine/sys/WorkerHop.h"

#include "engine/core/MainThread.h"
#include "engine/sys/WorkerPool.h"

namespace engine {

void HopToWorker(DetachedRoutine routine) {
    // Only the frame goes to the worker: the main thread keeps the routine's bookkeeping.
    WorkerPool::Run([frame = routine.frame()] { frame.resume(); });
}

void HopToMain(DetachedRoutine routine) {
    MainThread::Post([routine = std::move(routine)] { routine.ResumeOnMain(); });
}

}  // namespace engine
