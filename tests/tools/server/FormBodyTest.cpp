/*
 * Checks that multipart and URL-encoded forms are read from their bytes alone, with no content
 * type passed in, and that a required field comes back only as one clean value. The tests go
 * through one helper that parses a body and then takes the named fields from it.
 */
#include "tools/server/FormBody.h"

#include <gtest/gtest.h>

namespace zorvane::server {
namespace {

using Names = std::vector<std::string_view>;

// Both a body that doesn't parse and a Take that refuses end as nullopt, so a failing case doesn't
// tell which step refused it.
std::optional<FormBody::Fields> Read(std::string_view body, Names required, Names optional = {}) {
    const auto form = FormBody::Parse(body);
    return form ? form->Take(required, optional) : std::nullopt;
}

TEST(FormBody, ReadsTheUploadsMultipartWithoutAnnouncedBoundary) {
    const std::string body =
        "--zb\r\nContent-Disposition: form-data; name=\"payload\"\r\n\r\nab+c/d==\r\n"
        "--zb\r\nContent-Disposition: form-data; name=\"email\"\r\n\r\nalice%40example.com\r\n"
        "--zb--\r\n";
    const auto fields = Read(body, {"payload", "email"});
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->at("payload"), "ab+c/d==");  // taken verbatim, no form decoding
    EXPECT_EQ(fields->at("email"), "alice%40example.com");
}

TEST(FormBody, ReadsUrlEncodedForms) {
    const auto fields = Read("email=a%40b.c&password=p+q%2B&extra=1", {"email", "password"});
    ASSERT_TRUE(fields);
    // A bare plus stands for a space and %2B for a plus, so p+q%2B becomes "p q+".
    EXPECT_EQ(fields->at("password"), "p q+");
    EXPECT_FALSE(fields->contains("extra"));  // fields not named are ignored
}

TEST(FormBody, RefusesWhatIsNotOneCleanValuePerField) {
    // Stops before the end of its header line, so a case can add to that line or close it.
    // Dropping the first 5 characters, the boundary line with its line end, leaves the bare
    // header.
    const std::string part = "--b\r\nContent-Disposition: form-data; name=\"x\"";
    struct Case {
        const char* what;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"field twice", "x=1&x=2"},
        {"field missing", "y=1"},
        {"NUL byte", "x=a%00b"},
        {"line feed", "x=a%0Ab"},
        {"bad UTF-8", "x=%C3%28"},
        {"part with a file name", part + "; filename=\"f\"\r\n\r\n1\r\n--b--"},
        {"part without end", part + "\r\n\r\n1"},
        {"other header", "--b\r\nX-Other: 1\r\n" + part.substr(5) + "\r\n\r\n1\r\n--b--"},
        {"bad boundary", "--b\"x\r\n\r\n"},
        {"no boundary line", "--b"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Read(c.body, {"x"})) << c.what;
    }
    std::string many;
    for (int i = 0; i < 17; ++i) {
        many += part + "\r\n\r\n1\r\n";
    }
    EXPECT_FALSE(Read(many + "--b--", {"x"})) << "more than 16 parts";
}

}  // namespace
}  // namespace zorvane::server
