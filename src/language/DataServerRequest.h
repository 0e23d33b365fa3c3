#pragma once

#include "engine/core/Pending.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class HttpClient;
}

namespace zorvane {

// Requests to the game's data server (setting "server.dataBaseUrl"): its headers, and a connect
// time-out so that an unreachable server fails fast. Compression is left to the client to
// negotiate, which offers what it decodes.
class DataServerRequest {
  public:
    static constexpr std::chrono::milliseconds connectTimeout{5000};

    // The server's base address, ending in "/" (empty when none is set).
    static std::string BaseURL();
    static engine::HttpRequest Get(std::string url);
    // The download credentials of the language files (settings "credentials.*").
    static engine::BasicAuth Credentials();
    // The data server announces the length of every file it sends: a reply without one ended
    // where its connection did, perhaps dropped, so it is no whole file; nor is a body of
    // another length. A chunked reply ends with its own mark, which the client checks.
    static bool IsWhole(const engine::HttpResponse& response);
    // Sends the request; the reply is copied once and shared, so a routine awaiting a body of
    // many megabytes costs the main thread a single copy (a fetch's value is copied twice).
    using SharedResponse = std::shared_ptr<const engine::HttpResponse>;
    static engine::Pending<SharedResponse> FetchShared(engine::HttpClient& client,
                                                       engine::HttpRequest request);
};

}  // namespace zorvane
