#pragma once

#include "engine/core/MainThread.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace zvtest {

// Calls from a driver's thread into the game's main thread: the call runs between two frames
// (the frame loop runs posted work before the behaviours update) and its result, or its
// exception, comes back to the caller.
class GameThread {
    struct SlowCallNote {
        std::chrono::steady_clock::time_point start;
        ~SlowCallNote() {
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            if (took.count() > 16) {
                std::fprintf(stderr, "journey: a call into the game took %lld ms\n",
                             static_cast<long long>(took.count()));
            }
        }
    };

  public:
    // Longer than any frame: past it the game hangs or has quit, and the call throws.
    static constexpr std::chrono::seconds HANG_LIMIT{60};

    template <class F>
    static std::invoke_result_t<F> Call(F call) {
        using Result = std::invoke_result_t<F>;
        auto promise = std::make_shared<std::promise<Result>>();
        std::future<Result> result = promise->get_future();
        engine::MainThread::Post([promise, call = std::move(call)]() mutable {
            // The call's time counts as the frame's in a frame-time log: a long one is named.
            const auto start = std::chrono::steady_clock::now();
            const SlowCallNote note{start};
            try {
                if constexpr (std::is_void_v<Result>) {
                    call();
                    promise->set_value();
                } else {
                    promise->set_value(call());
                }
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        if (result.wait_for(HANG_LIMIT) != std::future_status::ready) {
            throw std::runtime_error("the game did not run a call within a minute");
        }
        return result.get();
    }
};

}  // namespace zvtest
