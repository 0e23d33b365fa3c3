/*
 * Sends HTTP requests by wrapping each in a transfer for a worker thread, whose results come back
 * through the main thread's queue. Send gives the transfer, the posted delivery and the returned
 * handle one shared state, so they agree on whether the request is cancelled or finished. Fetch
 * runs over Send, with a completion that resolves the awaitable. Shutdown is final for a client:
 * after it, Send returns an empty handle.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/AppEvents.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

HttpClient::HttpClient()
    : worker(std::make_shared<HttpWorker>()), alive(std::make_shared<std::atomic<bool>>(true)) {}

HttpClient::~HttpClient() {
    Shutdown();
}

namespace {

// The game's client, made on first use with the subscription that shuts it down on quit.
struct DefaultClient {
    std::unique_ptr<HttpClient> client;
    Subscription quit;
};

DefaultClient& TheDefault() {
    static DefaultClient state;
    return state;
}

}  // namespace

HttpClient& HttpClient::Default() {
    DefaultClient& state = TheDefault();
    if (!state.client) {
        state.client = std::make_unique<HttpClient>();
        // The callback looks the client up when it fires, so the client must exist for as long as
        // this subscription does.
        state.quit = Subscription(AppEvents::OnQuit, [] { TheDefault().client->Shutdown(); });
    }
    return *state.client;
}

void HttpClient::ResetClassState() {
    DefaultClient& state = TheDefault();
    // The subscription goes first, because its callback dereferences the client; destroying the
    // client then runs Shutdown.
    state.quit.Reset();
    state.client.reset();
}

const bool resetRegistered = ClassState::Register("HttpClient", &HttpClient::ResetClassState);

std::string HttpClient::LoggedUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string logged = "(an address that does not parse)";
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        const auto part = [parsed](CURLUPart which) {
            char* text = nullptr;
            std::string value;
            if (curl_url_get(parsed, which, &text, 0) == CURLUE_OK) {
                value = text;
            }
            curl_free(text);
            return value;
        };
        // Without a flag asking for the default port, this is empty unless the URL names one.
        const std::string port = part(CURLUPART_PORT);
        logged = part(CURLUPART_SCHEME) + "://" + part(CURLUPART_HOST) +
                 (port.empty() ? "" : ":" + port) + part(CURLUPART_PATH);
    }
    curl_url_cleanup(parsed);
    return logged;
}

HttpHandle HttpClient::Send(HttpRequest request, Completion onComplete) {
    if (!worker) {
        LOG_WARNING(HttpClient, "request to {} dropped: the client is shut down",
                    LoggedUrl(request.url));
        return {};
    }
    auto state = std::make_shared<HttpTransferState>();
    state->onComplete = std::move(onComplete);
    state->onProgress = std::move(request.onProgress);
    state->clientAlive = alive;
    // The callbacks are in state before the transfer is built; request.onProgress has been moved
    // from and must not be used after this.
    auto transfer = std::make_unique<CurlTransfer>(request, state);
    if (const std::string& error = transfer->SetupError(); !error.empty()) {
        // A set-up failure also goes through the queue, so the completion never runs inside Send
        // and the caller has its handle first.
        MainThread::Post([state, error] {
            state->Deliver(HttpResponse::Failed(HttpOutcome::ConnectionError, error));
        });
    } else {
        worker->Add(std::move(transfer));
    }
    return HttpHandle(state, worker);
}

HttpFetch HttpClient::Fetch(HttpRequest request) {
    HttpFetch fetch;
    fetch.handle = Send(std::move(request), [response = fetch.response](const HttpResponse& r) {
        response.Resolve(r);
    });
    return fetch;
}

// Clears the flag before stopping the worker, so results already posted find it false and deliver
// nothing. A second call finds no worker, which lets the destructor follow an explicit shutdown.
void HttpClient::Shutdown() {
    *alive = false;
    if (worker) {
        worker->Stop();
        worker.reset();
    }
}

}  // namespace engine
