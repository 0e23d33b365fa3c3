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
struct HopAwaiter {
    void (*hop)(DetachedRoutine);

    bool await_ready() const noexcept { return false; }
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
    return {&HopToWorker};
}
inline HopAwaiter ToMain() {
    return {&HopToMain};
}

}  // namespace engine
