#pragma once

#include "engine/core/DetachedRoutine.h"
#include "engine/core/RoutineHandle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// What a suspended routine waits for. No wait ends in the frame it began in, except that an
// end-of-frame wait begun before the end-of-frame pass ends in that pass, and a signal wait
// (a Pending) ends in the first routine pass after its signal.
struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, Until, EndOfFrame, Signal };
    Kind kind = Kind::NextFrame;
    double until = 0;
    int notBeforeFrame = 0;
    std::function<bool()> ready;
};

struct RoutinePromiseBase;

// Parks the routine whose innermost frame is `at` until the wait is over.
void SuspendRoutine(RoutinePromiseBase& promise, RoutineWait wait, std::coroutine_handle<> at);
// The outermost frame of a started routine has ended (normally or by an exception).
void FinishRoutine(RoutinePromiseBase& promise) noexcept;

struct RoutinePromiseBase {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
            RoutinePromiseBase& promise = frame.promise();
            if (promise.continuation) {
                return promise.continuation;
            }
            FinishRoutine(promise);
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

// The awaitable of every wait: co_await Wait(0.5), co_await NextFrame(), ...
struct RoutineAwaiter {
    RoutineWait wait;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        static_assert(std::is_base_of_v<RoutinePromiseBase, P>, "only routines can wait");
        SuspendRoutine(frame.promise(), std::move(wait), frame);
    }
    void await_resume() const noexcept {}
};

// Game seconds (they stand still while Time::timeScale is 0).
RoutineAwaiter Wait(double seconds);
// Clock seconds, whatever the time scale.
RoutineAwaiter WaitRealtime(double seconds);
// The routine pass of the next frame.
RoutineAwaiter NextFrame();
// After every LateUpdate of this frame.
RoutineAwaiter EndOfFrame();
// The first routine pass, from the next frame on, in which the predicate holds.
RoutineAwaiter Until(std::function<bool()> predicate);

template <class T>
struct RoutineValue {
    std::optional<T> last;
    RoutineAwaiter yield_value(T value) {
        last = std::move(value);
        return NextFrame();
    }
};
template <>
struct RoutineValue<void> {};

// A step routine: a coroutine started on a behaviour (Behaviour::StartRoutine) or awaited by
// another routine. BasicRoutine<T> (alias ValueRoutine<T>) may `co_yield` values of T: each
// yield keeps the value and waits for the next frame; a routine awaiting it resumes when it ends
// and receives the last value yielded (std::nullopt when none was). An exception leaving a
// nested routine is thrown again at the co_await in its caller; one leaving a started routine is
// logged and ends that routine. Write routines as functions taking their arguments by value:
// a reference parameter or a lambda capture must outlive the routine (Behaviour::StartRoutine
// keeps a lambda alive for that reason).
template <class T>
class [[nodiscard]] BasicRoutine {
  public:
    struct promise_type : RoutinePromiseBase, RoutineValue<T> {
        BasicRoutine get_return_object() {
            return BasicRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        void return_void() noexcept {}
    };
    using Handle = std::coroutine_handle<promise_type>;

    BasicRoutine(BasicRoutine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    BasicRoutine& operator=(BasicRoutine&& other) noexcept {
        if (this != &other) {
            Destroy();
            frame = std::exchange(other.frame, {});
        }
        return *this;
    }
    ~BasicRoutine() { Destroy(); }

    // Hands the frame over (to the scheduler that starts it).
    Handle Release() { return std::exchange(frame, {}); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
            static_assert(std::is_base_of_v<RoutinePromiseBase, P>, "only routines can await");
            child.promise().task = caller.promise().task;
            child.promise().continuation = caller;
            return child;
        }
        auto await_resume() {
            if (child && child.promise().error) {
                std::rethrow_exception(child.promise().error);
            }
            if constexpr (!std::is_void_v<T>) {
                return child ? std::move(child.promise().last) : std::optional<T>();
            }
        }
    };
    // Runs this routine to its end inside the awaiting one; the frame stays owned by this object.
    Awaiter operator co_await() && noexcept { return Awaiter{frame}; }

  private:
    explicit BasicRoutine(Handle frame) : frame(frame) {}
    void Destroy() {
        if (frame) {
            std::exchange(frame, {}).destroy();
        }
    }
    Handle frame;
};

using Routine = BasicRoutine<void>;
template <class T>
using ValueRoutine = BasicRoutine<T>;

}  // namespace engine
