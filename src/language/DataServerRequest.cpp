#include "src/language/DataServerRequest.h"

#include "engine/net/HttpClient.h"
#include "engine/store/Settings.h"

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

engine::Pending<DataServerRequest::SharedResponse> DataServerRequest::FetchShared(
    engine::HttpClient& client, engine::HttpRequest request) {
    engine::Pending<SharedResponse> reply;
    client.Send(std::move(request), [reply](const engine::HttpResponse& response) {
        reply.Resolve(std::make_shared<const engine::HttpResponse>(response));
    });
    return reply;
}

}  // namespace zorvane
