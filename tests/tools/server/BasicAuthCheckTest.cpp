/*
 * Tries header values against a check made for one user and password: the scheme may be in upper
 * or lower case with several spaces after it, while a missing space, another scheme, an empty
 * token or a wrong password must be refused.
 */
#include "tools/server/BasicAuthCheck.h"

#include "engine/sys/Base64.h"

#include <gtest/gtest.h>

namespace zorvane::server {
namespace {

std::string Token(std::string_view text) {
    // The encoder takes bytes, so the characters are viewed as uint8_t without a copy.
    return engine::Base64::Encode(
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TEST(BasicAuthCheckTest, TheSchemeIsReadWithoutRegardToCase) {
    const BasicAuthCheck check("user", "secret");
    const std::string token = Token("user:secret");
    const std::pair<std::string, bool> cases[] = {
        {"Basic " + token, true},
        {"basic " + token, true},
        {"BASIC   " + token, true},
        {"Basic" + token, false},
        {"Bearer " + token, false},
        {"Basic ", false},
        {"Basic " + Token("user:wrong"), false},
    };
    for (const auto& [header, allowed] : cases) {
        EXPECT_EQ(check.Allows(header), allowed) << header;
    }
}

}  // namespace
}  // namespace zorvane::server
