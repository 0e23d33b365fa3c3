#pragma once

#include "engine/core/Routine.h"

#include <coroutine>
#include <type_traits>

namespace engine {

// The worker-thread hop inside a routine:
//   co_await ToWorker();  // what follows runs on a worker thread: touch no scene object there
//   ... serialise, encrypt ...
//   co_await ToMain();    // back on the main thread, in the next frame's MainThread::Drain
// A routine stopped meanwhile (its owner destroyed or deactivated) is not resumed on the main
// thread; its frame is destroyed there instead. One that ends on the worker is reaped on the main
// thread.
//
// Inline (the scripted runner's mode) the worker part runs at once on the main thread, so the
// hop back always lands in the next frame and a run repeats frame for frame.
class WorkerHop {
  public:
    static void SetInline(bool value);
    static bool IsInline();
    // Back to real worker threads.
    static void ResetClassState() { SetInline(false); }
};

struct HopAwaiter {
    void (*hop)(DetachedRoutine);
    bool ready = false;  // an inline hop to the worker does not suspend

    bool await_ready() const noexcept { return ready; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        static_assert(std::is_base_of_v<RoutinePromiseBase, P>, "only routines can hop");
        hop(DetachRoutine(frame.promise(), frame));
    }
    void await_resume() const noexcept {}
};

void HopToWorker(DetachedRoutine routine);
void HopToMain(DetachedRoutine routine);

inline HopAwaiter ToWorker() {
    return {&HopToWorker, WorkerHop::IsInline()};
}
inline HopAwaiter ToMain() {
    return {&HopToMain};
}

}  // namespace engine
