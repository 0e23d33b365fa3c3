/*
 * Builds a multipart/form-data body in memory. Parts are copied in as they are added;
 * ChooseBoundary then looks for a separator that does not occur in their data, and Encode writes
 * the parts around it. Encode and ContentType must be given the same boundary, and parts added
 * after it was chosen have not been checked against it.
 */
#include "engine/net/MultipartForm.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// Quotes and line breaks would end the quoted name early; browsers send them escaped.
std::string QuotedValue(std::string_view text) {
    // For example, a"b becomes "a%22b", outer quotes included.
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                quoted += "%22";
                break;
            case '\r':
                quoted += "%0D";
                break;
            case '\n':
                quoted += "%0A";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + '"';
}

void Append(std::vector<uint8_t>& body, std::string_view text) {
    body.insert(body.end(), text.begin(), text.end());
}

bool Contains(const std::vector<uint8_t>& data, std::string_view text) {
    return std::search(data.begin(), data.end(), text.begin(), text.end()) != data.end();
}

}  // namespace

MultipartForm& MultipartForm::AddText(std::string name, std::string_view text,
                                      std::string contentType) {
    // The empty third field is the file name, so Encode writes no filename for a text part.
    parts.push_back({std::move(name), {text.begin(), text.end()}, {}, std::move(contentType)});
    return *this;
}

MultipartForm& MultipartForm::AddFile(std::string name, std::span<const uint8_t> data,
                                      std::string fileName, std::string contentType) {
    parts.push_back(
        {std::move(name), {data.begin(), data.end()}, std::move(fileName), std::move(contentType)});
    return *this;
}

// Its own generator: drawing from the game's seeded one would shift every later draw.
std::string MultipartForm::ChooseBoundary() const {
    static constexpr std::string_view kChars =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // One generator per thread, seeded on that thread's first call, so concurrent calls share no
    // generator state.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kChars.size() - 1);
    for (;;) {
        // The result has 32 characters: 8 of prefix and 24 drawn from 62. A clash with any part's
        // data draws all 24 again.
        std::string boundary = "zorvane-";
        for (int i = 0; i < 24; ++i) {
            boundary += kChars[pick(generator)];
        }
        if (std::none_of(parts.begin(), parts.end(), [&](const MultipartPart& part) {
                return Contains(part.data, boundary);
            })) {
            return boundary;
        }
    }
}

// With boundary b and one text part a holding 1, the lines are --b, the disposition with name="a",
// an empty line, 1 and --b--, each ended by CR LF. A form without parts is the closing line alone.
std::vector<uint8_t> MultipartForm::Encode(std::string_view boundary) const {
    std::vector<uint8_t> body;
    const std::string delimiter = "--" + std::string(boundary);
    for (const MultipartPart& part : parts) {
        Append(body,
               delimiter + "\r\nContent-Disposition: form-data; name=" + QuotedValue(part.name));
        if (!part.fileName.empty()) {
            Append(body, "; filename=" + QuotedValue(part.fileName));
        }
        if (!part.contentType.empty()) {
            Append(body, "\r\nContent-Type: " + part.contentType);
        }
        Append(body, "\r\n\r\n");
        // The data goes in raw, without escaping, which is why the boundary must not occur in it.
        body.insert(body.end(), part.data.begin(), part.data.end());
        Append(body, "\r\n");
    }
    Append(body, delimiter + "--\r\n");
    return body;
}

std::string MultipartForm::ContentType(std::string_view boundary) {
    return "multipart/form-data; boundary=" + std::string(boundary);
}

}  // namespace engine
