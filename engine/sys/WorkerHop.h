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
// thread; its frame is destroyed there instead. Every hop to a worker must come back with ToMain.
struct ToWorkerAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        static_assert(std::is_base_of_v<RoutinePromiseBase, P>, "only routines can hop");
        Hop(DetachRoutine(frame.promise(), frame));
    }
    void await_resume() const noexcept {}
    static void Hop(DetachedRoutine routine);
};

struct ToMainAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        static_assert(std::is_base_of_v<RoutinePromiseBase, P>, "only routines can hop");
        Hop(DetachRoutine(frame.promise(), frame));
    }
    void await_resume() const noexcept {}
    static void Hop(DetachedRoutine routine);
};

inline ToWorkerAwaiter ToWorker() {
    return {};
}
inline ToMainAwaiter ToMain() {
    return {};
}

}  // namespace engine
