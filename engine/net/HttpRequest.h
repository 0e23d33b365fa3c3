#pragma once

#include "engine/net/HttpHeaders.h"
#include "engine/net/HttpProgress.h"
#include "engine/net/MultipartForm.h"
#include "engine/net/UrlEncodedForm.h"

#include <chrono>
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
    // Zero: no limit of our own (the connect phase still ends after the library's 300 s).
    std::chrono::milliseconds connectTimeout{0};
    std::chrono::milliseconds timeout{0};
    // Ends the transfer when fewer than lowSpeedBytes per second arrive for lowSpeedTime (both
    // above zero to take effect): a limit for large bodies that a total time-out would cut off.
    long lowSpeedBytes = 0;
    std::chrono::seconds lowSpeedTime{0};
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
