/*
 * Keeps header lines as a plain list, so repeated names all stay and a lookup scans from the
 * front.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

void HttpHeaders::Add(std::string name, std::string value) {
    lines.push_back({std::move(name), std::move(value)});
}

std::optional<std::string_view> HttpHeaders::Find(std::string_view name) const {
    for (const HttpHeader& line : lines) {
        if (SameName(line.name, name)) {
            // The view points into the stored line, so it is valid only until the headers change
            // or are destroyed.
            return line.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
