#pragma once

#include "engine/net/HttpProgress.h"
#include "engine/net/HttpResponse.h"

#include <atomic>
#include <functional>
#include <memory>

namespace engine {

// What the caller's side and the transfer thread share about one request.
struct HttpTransferState {
    std::atomic<bool> cancelled{false};
    // Main thread only: the completion has run (or the client was shut down).
    bool finished = false;
    std::function<void(const HttpResponse&)> onComplete;
    std::function<void(const HttpProgress&)> onProgress;
    // Cleared by the client's shutdown; every posted delivery checks it.
    std::shared_ptr<std::atomic<bool>> clientAlive;

    bool Listening() const { return !finished && *clientAlive; }

    // Main thread: runs the completion once; a cancel that came first turns it into Cancelled.
    void Deliver(HttpResponse response) {
        if (!Listening()) {
            return;
        }
        finished = true;
        if (cancelled) {
            response = HttpResponse::Failed(HttpOutcome::Cancelled, "request cancelled");
        }
        auto complete = std::move(onComplete);
        onProgress = nullptr;
        if (complete) {
            complete(response);
        }
    }

    void Report(const HttpProgress& progress) const {
        if (Listening() && !cancelled && onProgress) {
            onProgress(progress);
        }
    }
};

}  // namespace engine
