/*
 * Builds GET requests for the data server and judges whether a reply came in whole. The address
 * and the credentials are read from the settings at each call, so a changed setting counts from
 * the next request on. FetchShared turns the client's callback into a value a routine can await.
 */
#include "src/language/DataServerRequest.h"

#include "engine/net/HttpClient.h"
#include "engine/store/Settings.h"

#include <charconv>

namespace zorvane {

std::string DataServerRequest::BaseURL() {
    std::string url = engine::Settings::Get("server.dataBaseUrl");
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    return url;
}

engine::HttpRequest DataServerRequest::Get(std::string url) {
    engine::HttpRequest request = engine::HttpRequest::Get(std::move(url));
    request.headers.Add("Accept", "*/*");
    request.headers.Add("User-Agent", "runscope/0.1");
    request.connectTimeout = connectTimeout;
    return request;
}

engine::BasicAuth DataServerRequest::Credentials() {
    return {engine::Settings::Get("credentials.user"),
            engine::Settings::Get("credentials.password")};
}

bool DataServerRequest::IsWhole(const engine::HttpResponse& response) {
    const std::optional<std::string_view> transfer = response.headers.Find("Transfer-Encoding");
    if (transfer && transfer->find("chunked") != std::string_view::npos) {
        return true;
    }
    const std::optional<std::string_view> length = response.headers.Find("Content-Length");
    if (!length) {
        return false;
    }
    // A compressed body is counted by the client as it arrives, before decoding.
    if (response.headers.Has("Content-Encoding")) {
        return true;
    }
    size_t announced = 0;
    const auto [end, error] =
        std::from_chars(length->data(), length->data() + length->size(), announced);
    // The whole header value must be a number: "12a" parses as 12 but stops before the "a", so it
    // is refused like a wrong length.
    return error == std::errc() && end == length->data() + length->size() &&
           announced == response.body.size();
}

engine::Pending<DataServerRequest::SharedResponse> DataServerRequest::FetchShared(
    engine::HttpClient& client, engine::HttpRequest request) {
    engine::Pending<SharedResponse> reply;
    client.Send(std::move(request), [reply](const engine::HttpResponse& response) {
        // The response arrives by reference, so it is copied here into shared storage that can
        // outlive the callback.
        reply.Resolve(std::make_shared<const engine::HttpResponse>(response));
    });
    return reply;
}

}  // namespace zorvane
