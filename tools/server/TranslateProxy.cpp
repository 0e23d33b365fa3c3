/*
 * Answers a translation request without translating: the handler checks the key, then the length
 * of the text, and Reply builds JSON that echoes the payload once for each configured language.
 * The handler uses this object, so it must outlive the registered route.
 */
#include "tools/server/TranslateProxy.h"

#include "engine/core/Utf.h"
#include "tools/server/DataServer.h"
#include "tools/server/MultipartBody.h"

#include <cstdio>

namespace zorvane::server {

namespace {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of non-ASCII UTF-8 are negative and would pass for
        // control characters; the cast lets them through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

// For the languages "de" and "fr", the payload "Hi" gives the texts "de: Hi" and "fr: Hi". With no
// languages the inner array is empty.
std::string TranslateProxy::Reply(std::string_view payload) const {
    std::string translations;
    for (const std::string& language : languages) {
        translations += (translations.empty() ? "" : ",") + std::string("{\"text\":") +
                        JsonString(language + ": " + std::string(payload)) +
                        ",\"to\":" + JsonString(language) + "}";
    }
    return "[{\"translations\":[" + translations + "]}]";
}

void TranslateProxy::AddRoutes(DataServer& server) const {
    server.AddRoute(
        "POST", std::string(path), {maxBodyBytes},
        [this](const httplib::Request& request, httplib::Response& response) {
            const auto reply = [&response](int status, const std::string& body) {
                response.status = status;
                response.set_content(body, "application/json; charset=utf-8");
            };
            const std::vector<MultipartBody::Part> parts = MultipartBody::Of(request);
            const MultipartBody::Part* given = MultipartBody::Find(parts, "key");
            const MultipartBody::Part* payload = MultipartBody::Find(parts, "payload");
            // An empty configured key refuses every request; otherwise a form with an empty "key"
            // part would match it.
            if (key.empty() || !given || given->content != key || !payload) {
                return reply(403, "{\"error\":{\"code\":401000,\"message\":\"bad key\"}}");
            }
            // Counted in UTF-16 units, not bytes: exactly 5,000 is accepted, and an emoji outside
            // the basic plane counts as two.
            if (engine::Utf::Utf16Length(payload->content) > maxPayloadCharacters) {
                return reply(413, "{\"error\":{\"code\":400050,\"message\":\"text too long\"}}");
            }
            reply(200, Reply(payload->content));
        });
}

}  // namespace zorvane::server
