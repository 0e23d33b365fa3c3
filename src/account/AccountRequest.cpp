/*
 * Builds POST requests for the account server and turns their replies into an Outcome: false with
 * the reply's text, or true with an error message. A caller joins the address with Url, wraps its
 * fields with Form or Upload and hands the request to Send, which checks the address before
 * anything goes out. Split and Part then take a comma-separated reply apart.
 */
#include "src/account/AccountRequest.h"

#include "engine/net/HttpClient.h"
#include "engine/store/Settings.h"
#include "src/language/WhiteSpace.h"

namespace zorvane {
namespace {

void AddHeaders(engine::HttpRequest& request, std::chrono::milliseconds timeout) {
    request.headers.Add("Accept", "*/*");
    request.headers.Add("User-Agent", "runscope/0.1");
    request.connectTimeout = AccountRequest::connectTimeout;
    request.timeout = timeout;
    // Send checks only the address it is given; following a redirect could carry the form on to
    // one that was not checked.
    request.followRedirects = false;
}

bool IsLocalHost(std::string_view rest) {
    for (std::string_view host : {"127.0.0.1", "[::1]", "localhost"}) {
        // The name must be followed by the end, a port or a path: "localhost:8080/x" matches,
        // "localhostile" does not.
        if (rest.starts_with(host) &&
            (rest.size() == host.size() || rest[host.size()] == ':' || rest[host.size()] == '/')) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string AccountRequest::Url(std::string_view path) {
    std::string base = engine::Settings::Get("server.accountBaseUrl");
    // The empty address travels on to Send, which reports it as no server being set.
    if (base.empty()) {
        return {};
    }
    if (base.back() != '/') {
        base += '/';
    }
    return base + std::string(path);
}

bool AccountRequest::IsAllowedAddress(std::string_view url) {
    constexpr std::string_view http = "http://";
    return url.starts_with("https://") ||
           (url.starts_with(http) && IsLocalHost(url.substr(http.size())));
}

engine::HttpRequest AccountRequest::Form(std::string url, engine::UrlEncodedForm form) {
    engine::HttpRequest request = engine::HttpRequest::Post(std::move(url), std::move(form));
    AddHeaders(request, requestTimeout);
    return request;
}

engine::HttpRequest AccountRequest::Upload(std::string url, engine::MultipartForm form) {
    engine::HttpRequest request = engine::HttpRequest::Post(std::move(url), std::move(form));
    AddHeaders(request, uploadTimeout);
    request.headers.Add("Content-Type", std::string(engine::UrlEncodedForm::kContentType));
    return request;
}

engine::Pending<AccountRequest::Outcome> AccountRequest::Send(engine::HttpRequest request) {
    engine::Pending<Outcome> outcome;
    if (!IsAllowedAddress(request.url)) {
        outcome.Resolve({true, request.url.empty()
                                   ? "no account server is set"
                                   : "the account server must be reached over https"});
        return outcome;
    }
    // The callback holds its own copy of the Pending, since the reply may come after this function
    // has returned.
    engine::HttpClient::Default().Send(
        std::move(request), [outcome](const engine::HttpResponse& response) {
            outcome.Resolve(response.Ok() ? Outcome{false, response.Text()}
                                          : Outcome{true, response.error});
        });
    return outcome;
}

std::vector<std::string> AccountRequest::Split(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // Without a further comma the count is larger than what is left, and substr stops at the
        // end. "a,,b" gives "a", "" and "b"; an empty text gives one empty part.
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

std::string AccountRequest::Trim(std::string_view text) {
    return std::string(WhiteSpace::Trim(text));
}

std::string AccountRequest::Part(const std::vector<std::string>& parts, size_t index) {
    // Positions count from 1, and one outside the list gives an empty text, so a short reply needs
    // no size check by the caller.
    return index >= 1 && index <= parts.size() ? Trim(parts[index - 1]) : std::string();
}

}  // namespace zorvane
