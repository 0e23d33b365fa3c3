#include "engine/sys/WorkerHop.h"

#include "engine/core/ClassState.h"
#include "engine/core/MainThread.h"
#include "engine/sys/WorkerPool.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> inlineHops = false;
const bool resetRegistered = ClassState::Register("WorkerHop", &WorkerHop::ResetClassState);

}  // namespace

void WorkerHop::SetInline(bool value) {
    inlineHops = value;
}

bool WorkerHop::IsInline() {
    return inlineHops;
}

void HopToWorker(DetachedRoutine routine) {
    // Only the frame goes to the worker: the main thread keeps the routine's bookkeeping.
    WorkerPool::Run([frame = routine.frame()] { frame.resume(); });
}

void HopToMain(DetachedRoutine routine) {
    MainThread::Post([routine = std::move(routine)] { routine.ResumeOnMain(); });
}

}  // namespace engine
