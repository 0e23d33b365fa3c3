#include "engine/core/MainThread.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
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
        return 0;  // most frames, which then allocate nothing here
    }
    std::deque<std::function<void()>> batch = std::exchange(queue.work, {});
    lock.unlock();
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            LOG_ERROR(MainThread, "posted work threw: {}", e.what());
        } catch (...) {
            LOG_ERROR(MainThread, "posted work threw");
        }
    }
    return batch.size();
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
