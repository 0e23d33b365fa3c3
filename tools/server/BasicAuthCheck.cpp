#include "tools/server/BasicAuthCheck.h"

#include "engine/sys/Base64.h"

#include <algorithm>

namespace zorvane::server {
namespace {

// Compares without stopping at the first difference, so the time taken tells nothing about
// where the given text went wrong. `expected` is never empty (it holds at least ":").
bool SameBytes(std::string_view given, std::string_view expected) {
    unsigned char difference = given.size() == expected.size() ? 0 : 1;
    for (size_t i = 0; i < given.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ expected[i % expected.size()]);
    }
    return difference == 0;
}

}  // namespace

BasicAuthCheck::BasicAuthCheck(std::string user, std::string password)
    : expected(std::move(user) + ":" + std::move(password)) {}

// The scheme's name is case-insensitive; one or more spaces follow it.
bool BasicAuthCheck::Allows(std::string_view header) const {
    constexpr std::string_view scheme = "basic";
    const size_t credentials = header.find_first_not_of(' ', scheme.size());
    if (expected == ":" || header.size() <= scheme.size() || header[scheme.size()] != ' ' ||
        credentials == std::string_view::npos ||
        !std::equal(scheme.begin(), scheme.end(), header.begin(),
                    [](char a, char b) { return a == (b | 0x20); })) {
        return false;
    }
    const auto decoded = engine::Base64::Decode(header.substr(credentials));
    if (!decoded) {
        return false;
    }
    return SameBytes(
        std::string_view(reinterpret_cast<const char*>(decoded->data()), decoded->size()),
        expected);
}

}  // namespace zorvane::server
