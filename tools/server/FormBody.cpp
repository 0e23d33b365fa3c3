/*
 * Turns a request body into an ordered list of name and value pairs, then lets a handler pick the
 * ones it knows. Parse chooses the format from the first two bytes and gives up on the whole body
 * at the first thing it cannot read, so no partly filled form comes out. Repeated names and
 * unclean text pass through parsing; they are judged in Take, where the expected names are known.
 */
#include "tools/server/FormBody.h"

#include "engine/core/Utf.h"
#include "engine/net/UrlEncodedForm.h"

#include <algorithm>

namespace zorvane::server {
namespace {

constexpr size_t kMaxFields = 32;
constexpr size_t kMaxParts = 16;
constexpr size_t kMaxNameBytes = 32;
constexpr size_t kMaxBoundaryBytes = 70;

bool IsCleanText(std::string_view text) {
    return engine::Utf::IsValid(text) && std::none_of(text.begin(), text.end(), [](char ch) {
               // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and
               // would count as below 0x20 without the cast.
               const auto byte = static_cast<unsigned char>(ch);
               return byte < 0x20 || byte == 0x7F;
           });
}

// RFC 2046's boundary characters (a blank only inside).
bool IsBoundary(std::string_view text) {
    if (text.empty() || text.size() > kMaxBoundaryBytes || text.back() == ' ') {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
               std::string_view("'()+_,-./:=? ").find(ch) != std::string_view::npos;
    });
}

// The result is a view into `buffer`, which must outlive it and stay unchanged. Lowering ASCII
// letters keeps the byte count, so an offset in the lowered text is valid in the original.
std::string_view AsciiLower(std::string_view text, std::string& buffer) {
    buffer.assign(text);
    std::transform(buffer.begin(), buffer.end(), buffer.begin(),
                   [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; });
    return buffer;
}

// The name of a part from its headers: exactly `form-data; name="..."`, no file name.
std::optional<std::string> PartName(std::string_view headers) {
    constexpr std::string_view prefix = "content-disposition: form-data; name=\"";
    std::string lower;
    AsciiLower(headers, lower);
    size_t lineStart = 0;
    std::optional<std::string> name;
    while (lineStart <= headers.size()) {
        size_t lineEnd = headers.find("\r\n", lineStart);
        lineEnd = lineEnd == std::string_view::npos ? headers.size() : lineEnd;
        const std::string_view line =
            std::string_view(lower).substr(lineStart, lineEnd - lineStart);
        if (line.starts_with(prefix)) {
            // Matching uses the lowered line, but the name is cut from the original to keep its
            // case. For name="Ab" the rest is Ab" (3 bytes), and dropping the quote leaves Ab.
            const std::string_view rest =
                headers.substr(lineStart + prefix.size(), lineEnd - lineStart - prefix.size());
            // A second disposition line, an empty name, a missing closing quote or anything after
            // that quote, such as a file name, refuses the part.
            if (name || rest.size() < 2 || rest.back() != '"' ||
                rest.substr(0, rest.size() - 1).find('"') != std::string_view::npos) {
                return std::nullopt;
            }
            name = std::string(rest.substr(0, rest.size() - 1));
        } else if (!line.starts_with("content-type:")) {
            return std::nullopt;
        }
        // After the last line this lands beyond the end of the headers, which ends the loop.
        lineStart = lineEnd + 2;
    }
    if (!name || name->empty() || name->size() > kMaxNameBytes) {
        return std::nullopt;
    }
    return name;
}

}  // namespace

std::optional<FormBody> FormBody::Parse(std::string_view body) {
    if (body.starts_with("--")) {
        const size_t end = body.find("\r\n");
        // In "--B\r\n" the line end is at 3, so one byte from offset 2 gives the boundary "B". A
        // first line without an end is refused, not retried as a URL-encoded form.
        return end == std::string_view::npos ? std::nullopt
                                             : ParseMultipart(body.substr(2, end - 2), body);
    }
    return ParseUrlEncoded(body);
}

std::optional<FormBody> FormBody::ParseUrlEncoded(std::string_view body) {
    FormBody form;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('&', start);
        end = end == std::string_view::npos ? body.size() : end;
        const std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        // Empty pairs are skipped and do not count towards the limit: "a=1&&b" gives a="1" and
        // b="".
        if (pair.empty()) {
            continue;
        }
        if (form.fields.size() == kMaxFields) {
            return std::nullopt;
        }
        const size_t equals = pair.find('=');
        // Splitting comes before unescaping, so an escaped "&" or "=" stays part of its text. The
        // first "=" divides the pair: "a=b=c" gives a the value "b=c".
        form.fields.emplace_back(engine::UrlEncodedForm::Unescape(pair.substr(0, equals)),
                                 equals == std::string_view::npos
                                     ? std::string()
                                     : engine::UrlEncodedForm::Unescape(pair.substr(equals + 1)));
    }
    return form;
}

// "--B\r\n" headers "\r\n\r\n" value "\r\n--B" ... "--B--".
std::optional<FormBody> FormBody::ParseMultipart(std::string_view boundary, std::string_view body) {
    if (!IsBoundary(boundary)) {
        return std::nullopt;
    }
    const std::string first = "--" + std::string(boundary) + "\r\n";
    // The line break before the boundary belongs to the delimiter, so it is not part of the value.
    const std::string delimiter = "\r\n--" + std::string(boundary);
    if (!body.starts_with(first)) {
        return std::nullopt;
    }
    FormBody form;
    size_t position = first.size();
    for (;;) {
        const size_t headersEnd = body.find("\r\n\r\n", position);
        // Checked before the next part is read: 16 parts pass, and a 17th refuses the body.
        if (headersEnd == std::string_view::npos || form.fields.size() == kMaxParts) {
            return std::nullopt;
        }
        auto name = PartName(body.substr(position, headersEnd - position));
        const size_t valueStart = headersEnd + 4;
        const size_t valueEnd = body.find(delimiter, valueStart);
        if (!name || valueEnd == std::string_view::npos) {
            return std::nullopt;
        }
        form.fields.emplace_back(std::move(*name),
                                 std::string(body.substr(valueStart, valueEnd - valueStart)));
        const std::string_view after = body.substr(valueEnd + delimiter.size());
        if (after.starts_with("--")) {
            return form;  // the closing delimiter; anything after it is the epilogue
        }
        // A value that holds the delimiter followed by other text, as in "\r\n--Bx", is refused
        // here rather than searched past.
        if (!after.starts_with("\r\n")) {
            return std::nullopt;
        }
        position = valueEnd + delimiter.size() + 2;
    }
}

std::optional<FormBody::Fields> FormBody::Take(std::span<const std::string_view> required,
                                               std::span<const std::string_view> optional) const {
    Fields taken;
    auto listed = [](std::span<const std::string_view> names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const auto& [name, value] : fields) {
        // Skipped before the checks below, so a field nobody asked for may repeat or hold control
        // characters without failing the request.
        if (!listed(required, name) && !listed(optional, name)) {
            continue;
        }
        if (taken.contains(name) || !IsCleanText(value)) {
            return std::nullopt;
        }
        taken.emplace(name, value);
    }
    const bool complete = std::all_of(required.begin(), required.end(),
                                      [&](std::string_view name) { return taken.contains(name); });
    return complete ? std::optional(std::move(taken)) : std::nullopt;
}

}  // namespace zorvane::server
