#pragma once

#include "engine/core/Pending.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The account server's requests as they travel: the address (setting "server.accountBaseUrl"
// and the request's path), the headers the game sends, no redirects (a 307 would post the
// password again elsewhere), https except to this machine, and time-outs within the cycle's
// in-flight mark. And the reading of the replies: the text, or the transport failure.
class AccountRequest {
  public:
    static constexpr std::chrono::milliseconds connectTimeout{5000};
    static constexpr std::chrono::milliseconds requestTimeout{30000};
    static constexpr std::chrono::milliseconds uploadTimeout{60000};

    struct Outcome {
        bool failed = false;
        std::string text;  // the reply, or the transport error
    };

    // The endpoint of a path under the account base ("login" ...); empty when none is set.
    static std::string Url(std::string_view path);
    static bool IsAllowedAddress(std::string_view url);
    static engine::HttpRequest Form(std::string url, engine::UrlEncodedForm form);
    // Multipart under "application/x-www-form-urlencoded", as the server reads the upload.
    static engine::HttpRequest Upload(std::string url, engine::MultipartForm form);
    // Sends the request (one to an address that is not allowed fails without being sent);
    // every outcome but a reply is a transport failure.
    static engine::Pending<Outcome> Send(engine::HttpRequest request);

    // The reply's parts, split on "," and not trimmed.
    static std::vector<std::string> Split(std::string_view text);
    static std::string Trim(std::string_view text);
    // Part `index` (counting from 1) trimmed, or the empty text.
    static std::string Part(const std::vector<std::string>& parts, size_t index);
};

}  // namespace zorvane
