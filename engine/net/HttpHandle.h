#pragma once

#include <memory>

namespace engine {

struct HttpTransferState;
class HttpWorker;

// The caller's hold on a sent request. Main thread only.
class HttpHandle {
  public:
    HttpHandle() = default;
    HttpHandle(std::shared_ptr<HttpTransferState> state, std::weak_ptr<HttpWorker> worker);

    // Stops the transfer. Its completion still runs exactly once, with outcome Cancelled,
    // unless it has run already; no progress is reported after this.
    void Cancel();
    // The completion has run.
    bool Done() const;
    explicit operator bool() const { return state != nullptr; }

  private:
    std::shared_ptr<HttpTransferState> state;
    std::weak_ptr<HttpWorker> worker;
};

}  // namespace engine
