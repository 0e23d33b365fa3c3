#pragma once

#include "engine/sys/WorkerHop.h"
#include "engine/sys/WorkerPool.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Frees a large value (tables replaced by new ones) on a worker, so that no frame waits for
// it; inline in the scripted runner's mode, like the worker hop. Nothing may point into it.
template <class T>
void DropOnWorker(T&& value) {
    static_assert(!std::is_lvalue_reference_v<T>, "hand the value over");
    if (WorkerHop::IsInline()) {
        [[maybe_unused]] T dropped = std::move(value);
        return;
    }
    auto held = std::make_shared<T>(std::move(value));
    WorkerPool::Run([held = std::move(held)]() mutable { held.reset(); });
}

}  // namespace engine
