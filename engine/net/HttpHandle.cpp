/*
 * Cancels by raising a flag in the shared state and waking the worker, which the handle holds
 * weakly so that an old handle does not keep it alive.
 */
#include "engine/net/HttpHandle.h"

#include "engine/net/HttpTransferState.h"
#include "engine/net/HttpWorker.h"

namespace engine {

HttpHandle::HttpHandle(std::shared_ptr<HttpTransferState> state, std::weak_ptr<HttpWorker> worker)
    : state(std::move(state)), worker(std::move(worker)) {}

void HttpHandle::Cancel() {
    if (!state || state->finished) {
        return;
    }
    state->cancelled = true;
    if (auto running = worker.lock()) {
        running->Wake();
    }
}

bool HttpHandle::Done() const {
    return state && state->finished;
}

}  // namespace engine
