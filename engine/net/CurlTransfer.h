#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpTransferState.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {

// One request on a curl easy handle: sets it up from the request and collects the reply.
// Lives on the transfer thread.
class CurlTransfer {
  public:
    CurlTransfer(const HttpRequest& request, std::shared_ptr<HttpTransferState> state);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return easy; }
    const std::shared_ptr<HttpTransferState>& State() const { return state; }
    // Empty when the handle was set up; otherwise why it could not be.
    const std::string& SetupError() const { return setupError; }
    HttpResponse Finish(CURLcode code);

  private:
    void SetAddress(const std::string& url, bool followRedirects);
    void SetCallbacks();
    void SetLimits(const HttpRequest& request);
    void SetBody(const HttpRequest& request);
    void SetHeaders(const HttpRequest& request);

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t,
                          curl_off_t);

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::shared_ptr<HttpTransferState> state;
    bool reportsProgress = false;
    std::string postBody;
    std::string setupError;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    HttpResponse response;
    curl_off_t reported = -1;
    uint64_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
};

}  // namespace engine
