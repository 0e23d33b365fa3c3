/*
 * Runs queued jobs on a small set of threads shared by the whole process. Run adds to one queue
 * under a mutex, and idle workers sleep on a condition variable until a job or shutdown wakes
 * them. Jobs start in queue order but may overlap and finish in another.
 */
#include "engine/sys/WorkerPool.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

class Pool {
  public:
    Pool() {
        // hardware_concurrency may return 0 when unknown, which becomes 1 thread; 16 becomes 4.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        for (unsigned i = 0; i < count; ++i) {
            threads.emplace_back([this] { Work(); });
        }
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex);
            // Changed under the lock so that a worker about to sleep cannot miss the wake-up.
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) {
            thread.join();
        }
    }

    void Add(std::function<void()> job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

  private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // Checked before the queue: at shutdown a running job finishes, but those still
                // queued are dropped.
                if (stopping) {
                    return;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // The job runs unlocked, so it may add others. An exception leaving the thread
            // function would end the process.
            try {
                job();
            } catch (const std::exception& e) {
                LOG_ERROR(WorkerPool, "job threw: {}", e.what());
            } catch (...) {
                LOG_ERROR(WorkerPool, "job threw");
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    bool stopping = false;
};

}  // namespace

void WorkerPool::Run(std::function<void()> job) {
    static Pool pool;
    pool.Add(std::move(job));
}

}  // namespace engine
