/*
 * Turns a form upload into a list of named parts, whichever way the body arrived. Of copies the
 * parts the HTTP library has already split when the request is declared as multipart, and
 * otherwise hands the raw body to Parse, which cuts it up itself. Find then looks a part up in
 * that list.
 */
#include "tools/server/MultipartBody.h"

#include <httplib.h>

namespace zorvane::server {

namespace {

// The quoted value of `key="..."` in a part's headers; empty when it has none.
std::string Quoted(std::string_view headers, std::string_view key) {
    // "name" also occurs inside "filename", so a hit counts only at the start or after a space or
    // semicolon, and only when =" follows.
    for (size_t at = headers.find(key); at != std::string_view::npos;
         at = headers.find(key, at + 1)) {
        const bool whole = at == 0 || headers[at - 1] == ' ' || headers[at - 1] == ';';
        if (whole && headers.substr(at + key.size(), 2) == "=\"") {
            const size_t start = at + key.size() + 2;
            return std::string(headers.substr(start, headers.find('"', start) - start));
        }
    }
    return {};
}

}  // namespace

std::vector<MultipartBody::Part> MultipartBody::Of(const httplib::Request& request) {
    if (!request.is_multipart_form_data()) {
        return Parse(request.body);
    }
    std::vector<Part> parts;
    for (const auto& [name, part] : request.files) {
        parts.push_back({part.name, part.filename, part.content});
    }
    return parts;
}

std::vector<MultipartBody::Part> MultipartBody::Parse(std::string_view body) {
    std::vector<Part> parts;
    const size_t lineEnd = body.find("\r\n");
    // A body that does not open with a boundary line gives no parts rather than an error.
    if (!body.starts_with("--") || lineEnd == std::string_view::npos) {
        return parts;
    }
    // The leading line break belongs to the delimiter, so it stays out of the part's content.
    const std::string delimiter = "\r\n" + std::string(body.substr(0, lineEnd));
    size_t at = lineEnd + 2;
    while (at < body.size()) {
        const size_t headersEnd = body.find("\r\n\r\n", at);
        const size_t partEnd = headersEnd == std::string_view::npos
                                   ? std::string_view::npos
                                   : body.find(delimiter, headersEnd);
        // A part without its closing delimiter is dropped; those before it are kept.
        if (partEnd == std::string_view::npos) {
            break;
        }
        const std::string_view headers = body.substr(at, headersEnd - at);
        parts.push_back({Quoted(headers, "name"), Quoted(headers, "filename"),
                         std::string(body.substr(headersEnd + 4, partEnd - headersEnd - 4))});
        // For the first line "--B" the delimiter is 5 bytes, so the next headers start 7 bytes
        // after partEnd.
        at = partEnd + delimiter.size() + 2;  // past the delimiter's line end, or its "--"
    }
    return parts;
}

const MultipartBody::Part* MultipartBody::Find(const std::vector<Part>& parts,
                                               std::string_view name, bool withFileName) {
    // The result points into `parts`, so it holds only while that vector lives unchanged.
    for (const Part& part : parts) {
        if (part.name == name && (!withFileName || !part.fileName.empty())) {
            return &part;
        }
    }
    return nullptr;
}

}  // namespace zorvane::server
