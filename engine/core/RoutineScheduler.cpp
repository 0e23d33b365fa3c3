/*
 * Runs coroutines as tasks: Start runs one up to its first wait, SuspendRoutine records where and
 * for what it waits, and each later pass resumes those that are due. A frame is destroyed only
 * while it is neither running nor on a worker thread; otherwise stopping just sets a flag that is
 * acted on later. The task list is walked by index, so entries are removed only by Reap, and only
 * when passDepth is 0.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

#include <chrono>
#include <exception>
#include <string_view>
#include <thread>

namespace engine {
namespace {

// Waits compare times with a little slack, so steps that should add up to a wait do.
constexpr double TIME_SLACK = 1e-6;

bool inEndOfFramePass = false;

void LogError(std::string_view what, const std::exception_ptr& error) {
    // Rethrowing is how the message inside an exception_ptr is reached.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LOG_ERROR(Routine, "{}: {}", what, e.what());
    } catch (...) {
        LOG_ERROR(Routine, "{}", what);
    }
}

}  // namespace

// Only records the wait; control then returns to whoever resumed the coroutine. `at` may be a
// nested frame, and resuming there rather than at the root continues the inner routine first.
void SuspendRoutine(RoutinePromiseBase& promise, RoutineWait wait, std::coroutine_handle<> at) {
    RoutineTask& task = *promise.task;
    task.wait = std::move(wait);
    task.resumeAt = at;
}

void FinishRoutine(RoutinePromiseBase& promise) noexcept {
    RoutineTask& task = *promise.task;
    if (promise.error) {
        LogError("routine ended by an exception", promise.error);
    }
    // Set before the post below, so the main thread finds the routine finished once `detached`
    // falls.
    task.finished = true;
    if (task.detached) {
        // Ended on a worker thread: hand it back so the main thread reaps it.
        MainThread::Post([task = task.shared_from_this()] { task->detached = false; });
    }
}

RoutineScheduler::~RoutineScheduler() {
    ++passDepth;  // destroying frames runs their destructors: keep the list as it is
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Parked frames are destroyed here; one on a worker thread is only marked as stopped.
        Stop(*tasks[i]);
    }
    // A routine on a worker thread still uses its frame: wait for it to post itself back.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto anyDetached = [this] {
        for (auto& task : tasks) {
            if (task->detached) {
                return true;
            }
        }
        return false;
    };
    while (anyDetached()) {
        if (std::chrono::steady_clock::now() > deadline) {
            LOG_ERROR(Routine, "a routine did not come back from its worker thread; leaking it");
            for (auto& task : tasks) {
                if (task->detached) {
                    // A reference that is never released keeps the task, and with it the frame the
                    // worker may still be using, alive after the list is gone.
                    new std::shared_ptr<RoutineTask>(task);
                }
            }
            break;
        }
        // The hand-back is itself a posted call, so this thread has to drain while it waits or
        // `detached` would never fall.
        MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

RoutineHandle RoutineScheduler::Start(const void* owner, std::coroutine_handle<> root,
                                      RoutinePromiseBase& promise) {
    auto task = std::make_shared<RoutineTask>(owner, root);
    // Must be set before the first resume, because a wait or the end of the routine reaches the
    // task through the promise.
    promise.task = task.get();
    tasks.push_back(task);
    Resume(*task, root);
    // A routine can start another during a pass; removing entries then would shift the indices the
    // pass is using.
    if (passDepth == 0) {
        Reap();
    }
    return RoutineHandle(task);
}

void RoutineScheduler::Resume(RoutineTask& task, std::coroutine_handle<> at) {
    task.running = true;
    // Cleared first, so a routine that does not park again has no stale resume point for IsDue to
    // accept.
    task.resumeAt = {};
    at.resume();
    task.running = false;
    if (task.detached) {
        return;  // now on a worker: the frame is not ours to touch
    }
    // Covers a routine that stopped itself: Stop could not destroy a running frame. `root` is
    // emptied before the destroy, so a Stop called from a destructor in the frame finds nothing
    // left to destroy.
    if ((task.finished || task.stopped) && task.root) {
        std::exchange(task.root, {}).destroy();
    }
}

// A parked routine loses its frame at once. For a running or detached one only the flag is set,
// and the frame goes later, in Resume or with the task.
void RoutineScheduler::Stop(RoutineTask& task) {
    task.stopped = true;
    if (!task.running && !task.detached && task.root) {
        std::exchange(task.root, {}).destroy();
    }
}

void RoutineScheduler::Stop(const RoutineHandle& routine, const void* owner) {
    const std::shared_ptr<RoutineTask> task = routine.task.lock();
    if (task && task->owner == owner) {
        Stop(*task);
        if (passDepth == 0) {
            Reap();
        }
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    // Index loop, list kept whole: a destroyed frame's destructors may start or stop routines.
    ++passDepth;
    // The size is read anew each round, so a routine that a destructor starts for the same owner
    // is stopped as well.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->owner == owner) {
            Stop(*tasks[i]);
        }
    }
    if (--passDepth == 0) {
        Reap();
    }
}

bool RoutineScheduler::InEndOfFramePass() {
    return inEndOfFramePass;
}

bool RoutineScheduler::IsDue(RoutineTask& task, bool endOfFrame) {
    if (task.detached || task.stopped || task.finished || task.running || !task.resumeAt) {
        return false;
    }
    const RoutineWait& wait = task.wait;
    // End-of-frame waits belong to one pass and all other kinds to the other. A Pending leaves
    // notBeforeFrame at 0, which lets its wait end in the frame it began.
    if ((wait.kind == RoutineWait::Kind::EndOfFrame) != endOfFrame ||
        Time::frameCount < wait.notBeforeFrame) {
        return false;
    }
    switch (wait.kind) {
        case RoutineWait::Kind::GameTime:
            // With a deadline of 1.0, a clock at 0.9999995 already counts as there.
            return Time::time + TIME_SLACK >= wait.until;
        case RoutineWait::Kind::RealTime:
            return Time::realtimeSinceStartup + TIME_SLACK >= wait.until;
        case RoutineWait::Kind::Until:
        case RoutineWait::Kind::Signal:
            try {
                return wait.ready();
            } catch (...) {
                // The routine is parked and cannot catch this, so it ends here. Its entry stays in
                // the list until Reap.
                LogError("wait condition threw", std::current_exception());
                Stop(task);
                return false;
            }
        default:
            // NextFrame and EndOfFrame have no condition beyond the frame check above.
            return true;
    }
}

void RoutineScheduler::ResumePass(bool endOfFrame) {
    ++passDepth;
    inEndOfFramePass = endOfFrame;
    // The count is fixed up front: routines started during the pass have already run to their
    // first wait and are next looked at in a later pass.
    for (size_t i = 0, n = tasks.size(); i < n; ++i) {
        const std::shared_ptr<RoutineTask> task = tasks[i];  // the list may grow meanwhile
        if (IsDue(*task, endOfFrame)) {
            Resume(*task, task->resumeAt);
        }
    }
    inEndOfFramePass = false;
    if (--passDepth == 0) {
        Reap();
    }
}

void RoutineScheduler::ResumeFrame() {
    ResumePass(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumePass(true);
}

void RoutineScheduler::Reap() {
    std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& task) {
        // The `running` test matters because Start does not raise passDepth: a routine in its
        // first run may start or stop others and so get here while its own frame is executing.
        return !task->detached && !task->running && (task->finished || task->stopped);
    });
}

size_t RoutineScheduler::Count() const {
    size_t count = 0;
    for (const auto& task : tasks) {
        // Counts a detached routine whatever its flags say, as RoutineHandle::IsRunning does.
        count += task->detached || (!task->finished && !task->stopped);
    }
    return count;
}

}  // namespace engine
