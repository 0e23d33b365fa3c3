/*
 * Runs transfers on one thread: Add puts a transfer in a locked queue and wakes the thread, which
 * moves it into active, lets curl work and posts its result to the main thread. The mutex guards
 * only queued; active belongs to the loop until Stop has joined the thread. Other threads signal
 * the loop through atomic flags and the wake-up.
 */
#include "engine/net/HttpWorker.h"

#include "engine/core/MainThread.h"

#include <mutex>

namespace engine {
namespace {

// Poll at least this often, so a cancel raised between two wake-ups is never missed for long.
constexpr int kPollMilliseconds = 100;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

constexpr long maxHostConnections = 8;

}  // namespace

HttpWorker::HttpWorker() {
    InitCurlOnce();
    multi = curl_multi_init();
    // Further transfers to the same host wait for a free connection: a long list of downloads
    // does not open as many connections at once.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, maxHostConnections);
    // Started last, since Run uses the multi handle at once.
    thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    Stop();
    curl_multi_cleanup(multi);
}

void HttpWorker::Add(std::unique_ptr<CurlTransfer> transfer) {
    {
        std::lock_guard lock(mutex);
        queued.push_back(std::move(transfer));
    }
    Wake();
}

void HttpWorker::Wake() {
    curl_multi_wakeup(multi);
}

void HttpWorker::Stop() {
    if (!thread.joinable()) {
        return;
    }
    stopping = true;
    Wake();
    // After the join the loop no longer touches active, so it is emptied here without the lock.
    thread.join();
    for (auto& [easy, transfer] : active) {
        // Each easy handle leaves the multi handle before active.clear() destroys its transfer.
        curl_multi_remove_handle(multi, easy);
    }
    active.clear();
    std::lock_guard lock(mutex);
    queued.clear();
}

void HttpWorker::Run() {
    while (!stopping) {
        TakeQueued();
        DropCancelled();
        int running = 0;
        curl_multi_perform(multi, &running);
        CollectDone();
        // Returns early on socket activity or a wake-up, even one sent before the wait began, so
        // an Add during this pass does not sit out the full wait.
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
}

void HttpWorker::TakeQueued() {
    std::vector<std::unique_ptr<CurlTransfer>> batch;
    {
        std::lock_guard lock(mutex);
        // The swap keeps the lock short: curl is called after it is released.
        batch.swap(queued);
    }
    for (auto& transfer : batch) {
        CURL* easy = transfer->Handle();
        curl_multi_add_handle(multi, easy);
        active.emplace(easy, std::move(transfer));
    }
}

void HttpWorker::DropCancelled() {
    // Complete erases from active, so the handles are gathered first and the map is not changed
    // while it is being walked.
    std::vector<CURL*> cancelled;
    for (const auto& [easy, transfer] : active) {
        if (transfer->State()->cancelled) {
            cancelled.push_back(easy);
        }
    }
    for (CURL* easy : cancelled) {
        Complete(easy, HttpResponse::Failed(HttpOutcome::Cancelled, "request cancelled"));
    }
}

void HttpWorker::CollectDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            // Handle and result are copied out first, because the message does not survive the
            // handle's removal in Complete.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            Complete(easy, active.at(easy)->Finish(code));
        }
    }
}

void HttpWorker::Complete(CURL* easy, HttpResponse response) {
    auto found = active.find(easy);
    curl_multi_remove_handle(multi, easy);
    // The posted call holds its own share of the state, so the transfer can be erased right after.
    MainThread::Post([state = found->second->State(), response = std::move(response)]() mutable {
        state->Deliver(std::move(response));
    });
    active.erase(found);
}

}  // namespace engine
