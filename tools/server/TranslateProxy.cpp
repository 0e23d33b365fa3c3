#include "tools/server/TranslateProxy.h"

#include "engine/core/Utf.h"

#include <httplib.h>

#include <cstdio>

namespace zorvane::server {

namespace {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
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

std::map<std::string, std::string> TranslateProxy::FieldsOf(std::string_view body) {
    std::map<std::string, std::string> fields;
    const size_t lineEnd = body.find("\r\n");
    if (!body.starts_with("--") || lineEnd == std::string_view::npos) {
        return fields;
    }
    const std::string delimiter = "\r\n" + std::string(body.substr(0, lineEnd));
    size_t at = lineEnd + 2;
    while (at < body.size()) {
        const size_t headersEnd = body.find("\r\n\r\n", at);
        const size_t partEnd = body.find(delimiter, headersEnd);
        if (headersEnd == std::string_view::npos || partEnd == std::string_view::npos) {
            break;
        }
        const std::string_view headers = body.substr(at, headersEnd - at);
        const size_t nameAt = headers.find("name=\"");
        if (nameAt != std::string_view::npos) {
            const size_t nameEnd = headers.find('"', nameAt + 6);
            fields[std::string(headers.substr(nameAt + 6, nameEnd - nameAt - 6))] =
                std::string(body.substr(headersEnd + 4, partEnd - headersEnd - 4));
        }
        at = partEnd + delimiter.size() + 2;  // past the delimiter's line end or "--"
    }
    return fields;
}

std::string TranslateProxy::Reply(std::string_view payload) const {
    std::string translations;
    for (const std::string& language : languages) {
        translations += (translations.empty() ? "" : ",") + std::string("{\"text\":") +
                        JsonString(language + ": " + std::string(payload)) +
                        ",\"to\":" + JsonString(language) + "}";
    }
    return "[{\"translations\":[" + translations + "]}]";
}

void TranslateProxy::AddRoutes(httplib::Server& http) const {
    http.Post(
        std::string(path), [this](const httplib::Request& request, httplib::Response& response) {
            std::map<std::string, std::string> fields;
            if (request.is_multipart_form_data()) {
                for (const auto& [name, part] : request.files) {
                    fields[name] = part.content;
                }
            } else {
                fields = FieldsOf(request.body);
            }
            const auto reply = [&response](int status, const std::string& body) {
                response.status = status;
                response.set_content(body, "application/json; charset=utf-8");
            };
            if (key.empty() || fields["key"] != key) {
                return reply(403, "{\"error\":{\"code\":401000,\"message\":\"bad key\"}}");
            }
            const std::string& payload = fields["payload"];
            if (engine::Utf::Utf16Length(payload) > maxPayloadCharacters) {
                return reply(413, "{\"error\":{\"code\":400050,\"message\":\"text too long\"}}");
            }
            reply(200, Reply(payload));
        });
}

}  // namespace zorvane::server
