#pragma once

#include "engine/net/CurlTransfer.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The transfer thread: one curl multi handle running every request; each result is posted
// to the main thread.
class HttpWorker {
  public:
    HttpWorker();
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Any thread.
    void Add(std::unique_ptr<CurlTransfer> transfer);
    void Wake();
    // Ends every transfer without a result and joins the thread.
    void Stop();

  private:
    void Run();
    void TakeQueued();
    void DropCancelled();
    void CollectDone();
    void Complete(CURL* easy, HttpResponse response);

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<CurlTransfer>> queued;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> active;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

}  // namespace engine
