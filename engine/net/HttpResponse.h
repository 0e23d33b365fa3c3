#pragma once

#include "engine/net/HttpHeaders.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class HttpOutcome {
    Success,          // a reply with a status below 400
    ConnectionError,  // no reply: refused, unknown host, TLS failure, broken transfer
    HttpError,        // a reply with a status of 400 or more; its body is kept
    Timeout,
    Cancelled,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    long status = 0;  // 0 when no reply came
    std::vector<uint8_t> body;
    HttpHeaders headers;  // of the final reply when redirects were followed
    std::string error;    // empty on success; otherwise what went wrong, for logs and players

    static HttpResponse Failed(HttpOutcome outcome, std::string error) {
        HttpResponse response;
        response.outcome = outcome;
        response.error = std::move(error);
        return response;
    }

    bool Ok() const { return outcome == HttpOutcome::Success; }
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
