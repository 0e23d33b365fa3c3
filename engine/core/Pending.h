#pragma once

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// A one-shot completion that makes a callback API awaitable in a routine. Copies share one
// state. The holder resolves it once, on the main thread; `co_await pending` in a routine gives
// the value (at once when already resolved, else in the first routine pass after the resolve).
// A routine stopped before the resolve is simply never resumed; resolving stays safe.
template <class T>
class Pending {
    struct State {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> callbacks;
    };

  public:
    Pending() : state(std::make_shared<State>()) {}

    // Later resolves are ignored with a warning. Resolved from another thread, the resolve is
    // posted to the main thread and happens in the next frame's drain.
    void Resolve(T value) const {
        if (!MainThread::IsMainThread()) {
            auto moved = std::make_shared<T>(std::move(value));
            MainThread::Post([self = *this, moved] { self.Resolve(std::move(*moved)); });
            return;
        }
        if (state->value) {
            LOG_WARNING(Pending, "resolved twice; the second value is ignored");
            return;
        }
        state->value = std::move(value);
        for (auto& callback : std::exchange(state->callbacks, {})) {
            callback(*state->value);
        }
    }
    bool IsResolved() const { return state->value.has_value(); }
    // The value, or null before the resolve.
    const T* Value() const { return state->value ? &*state->value : nullptr; }
    // Runs the callback at the resolve, or at once when already resolved.
    void Then(std::function<void(const T&)> callback) const {
        if (state->value) {
            callback(*state->value);
        } else {
            state->callbacks.push_back(std::move(callback));
        }
    }

    struct Awaiter {
        std::shared_ptr<const State> state;
        bool await_ready() const noexcept { return state->value.has_value(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> frame) {
            RoutineWait wait;
            wait.kind = RoutineWait::Kind::Signal;
            wait.ready = [state = state] { return state->value.has_value(); };
            SuspendRoutine(frame.promise(), std::move(wait), frame);
        }
        T await_resume() const { return *state->value; }
    };
    Awaiter operator co_await() const { return Awaiter{state}; }

  private:
    std::shared_ptr<State> state;
};

}  // namespace engine
