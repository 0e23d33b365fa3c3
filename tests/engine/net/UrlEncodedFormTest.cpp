/*
 * Checks form encoding in both directions over one table, then decoding of input that is not in
 * escaped form.
 */
#include "engine/net/UrlEncodedForm.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlEncodedFormTest, EscapeAndUnescapeRoundTripAndToleratePlainPercents) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a b+c@d.e", "a+b%2Bc%40d.e"},
        {"safe-*._AZaz09", "safe-*._AZaz09"},
        {"~/?#&=", "%7E%2F%3F%23%26%3D"},
        {"\xC3\xA9\n", "%C3%A9%0A"},
    };
    for (const auto& [plain, escaped] : cases) {
        EXPECT_EQ(UrlEncodedForm::Escape(plain), escaped);
        EXPECT_EQ(UrlEncodedForm::Unescape(escaped), plain);
    }
    EXPECT_EQ(UrlEncodedForm::Unescape("%41%4a%4A%20"), "AJJ ");
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(UrlEncodedForm::Unescape("100% %g1 %4"), "100% %g1 %4");
}

}  // namespace
}  // namespace engine
