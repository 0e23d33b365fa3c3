#pragma once

#include "engine/net/HttpRequest.h"

#include <chrono>
#include <string>
#include <string_view>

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
};

}  // namespace zorvane
