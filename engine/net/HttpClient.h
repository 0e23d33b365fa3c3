#pragma once

#include "engine/net/HttpFetch.h"
#include "engine/net/HttpHandle.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <atomic>
#include <functional>
#include <memory>

namespace engine {

class HttpWorker;

// HTTP over libcurl. Transfers run on one thread of the client's own; completions and
// progress run on the main thread when it drains its queue (engine::MainThread), exactly one
// completion per request. Send and Cancel are for the main thread.
class HttpClient {
  public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The game's client; shut down when the application quits, made again after a reset.
    static HttpClient& Default();
    // The address as logs show it: scheme, host, port and path. A query or user name and password
    // may carry keys and tokens, so they never reach a log.
    static std::string LoggedUrl(const std::string& url);
    // Back to a fresh install: the game's client is made again on its next use.
    static void ResetClassState();

    HttpHandle Send(HttpRequest request, Completion onComplete);
    // The same, awaitable in a routine.
    HttpFetch Fetch(HttpRequest request);
    // Ends every transfer and the thread. Nothing sent is called back after this, not even
    // results already waiting in the main thread's queue; later sends are dropped.
    void Shutdown();

  private:
    std::shared_ptr<HttpWorker> worker;
    std::shared_ptr<std::atomic<bool>> alive;
};

}  // namespace engine
