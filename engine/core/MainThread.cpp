#include "engine/core/MainThread.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
    // What a drain runs, swapped with `work`: the two trade their room back and forth, so
    // draining allocates nothing once they have grown. A drain from inside posted work uses a
    // batch of its own.
    std::deque<std::function<void()>> batch;
    bool isDraining = false;
    std::atomic<std::thread::id> owner{};
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.work.push_back(std::move(work));
}

size_t MainThread::Drain() {
    Queue& queue = TheQueue();
    std::thread::id none{};
    queue.owner.compare_exchange_strong(none, std::this_thread::get_id());
    std::unique_lock lock(queue.mutex);
    if (queue.work.empty()) {
        return 0;
    }
    std::optional<std::deque<std::function<void()>>> nested;
    std::deque<std::function<void()>>& batch = queue.isDraining ? nested.emplace() : queue.batch;
    batch.swap(queue.work);
    lock.unlock();
    const bool outermost = !std::exchange(queue.isDraining, true);
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            LOG_ERROR(MainThread, "posted work threw: {}", e.what());
        } catch (...) {
            LOG_ERROR(MainThread, "posted work threw");
        }
    }
    const size_t count = batch.size();
    batch.clear();
    if (outermost) {
        queue.isDraining = false;
    }
    return count;
}

void MainThread::Adopt() {
    TheQueue().owner = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
    const std::thread::id owner = TheQueue().owner;
    return owner == std::thread::id{} || owner == std::this_thread::get_id();
}

// The dropped work is destroyed outside the lock: what it holds may post again as it goes.
void MainThread::ResetClassState() {
    Queue& queue = TheQueue();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.work);
    }
    queue.owner = std::thread::id{};
}

const bool resetRegistered = ClassState::Register("MainThread", &MainThread::ResetClassState);

}  // namespace engine
