#pragma once

#include "engine/net/HttpHeaders.h"
#include "engine/net/HttpProgress.h"
#include "engine/net/MultipartForm.h"
#include "engine/net/UrlEncodedForm.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace engine {

struct BasicAuth {
    std::string user;
    std::string password;
};

// A GET when body holds nothing, a POST of the form otherwise.
struct HttpRequest {
    std::string url;
    // Sent in this order. A Content-Type here is sent as given in place of the body's own
    // (a multipart body then announces no boundary in its headers).
    HttpHeaders headers;
    std::variant<std::monostate, UrlEncodedForm, MultipartForm> body;
    std::optional<BasicAuth> auth;
    // The largest file served is about 20 MB; a few times that leaves room without letting a
    // small compressed reply grow into gigabytes in memory.
    static constexpr uint64_t defaultMaxBodyBytes = 64ull * 1024 * 1024;

    // Zero: no limit of our own.
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(30)};
    std::chrono::milliseconds timeout{0};
    // A transfer that moves fewer than lowSpeedBytes a second for lowSpeedTime ends as a
    // time-out: a server that accepts and then never answers does not hold a request forever.
    uint32_t lowSpeedBytes = 1;
    std::chrono::seconds lowSpeedTime{60};
    // Off for requests that carry secrets: curl would post the same form again to wherever a
    // 307 or 308 points.
    bool followRedirects = true;
    // A reply body longer than this, counted after decompression, fails the request.
    uint64_t maxBodyBytes = defaultMaxBodyBytes;
    // Called on the main thread as the body arrives.
    std::function<void(const HttpProgress&)> onProgress;

    static HttpRequest Get(std::string url) { return WithBody(std::move(url), {}); }
    static HttpRequest Post(std::string url, UrlEncodedForm form) {
        return WithBody(std::move(url), std::move(form));
    }
    static HttpRequest Post(std::string url, MultipartForm form) {
        return WithBody(std::move(url), std::move(form));
    }

  private:
    static HttpRequest WithBody(std::string url, decltype(body) body) {
        HttpRequest request;
        request.url = std::move(url);
        request.body = std::move(body);
        return request;
    }
};

}  // namespace engine
