/*
 * Checks Base64 in both directions: known pairs, a round trip over the 256 byte values, and the
 * border between text that Decode tolerates (white space, spare bits) and text it answers with
 * nullopt.
 */
#include "engine/sys/Base64.h"

#include "tests/engine/sys/OpensslCli.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using zvtest::Text;

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : vectors) {
        EXPECT_EQ(Base64::Encode(Text(plain)), text);
        EXPECT_EQ(Base64::Decode(text), Text(plain)) << text;
    }
}

TEST(Base64Test, RoundTripsEveryByteValueAndUsesBothHighDigits) {
    Bytes all(256);
    for (size_t i = 0; i < all.size(); ++i) {
        // Counting down reaches both digits: FF FE FD encodes to //79, and the group F9 F8 F7
        // starts with the bits 111110, digit 62, which is +.
        all[i] = static_cast<uint8_t>(255 - i);
    }
    const std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64Test, SkipsWhiteSpaceAndIgnoresSpareBits) {
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), Text("foobar"));
    EXPECT_EQ(Base64::Decode(" Zm\t9vYg = =\n"), Text("foob"));
    // Z and h are 011001 and 100001; the first eight bits give 0x66, f, and the remaining 0001 is
    // dropped.
    EXPECT_EQ(Base64::Decode("Zh=="), Text("f"));  // low bits of the last digit are spare
    EXPECT_EQ(Base64::Decode(" \n"), Bytes{});
}

TEST(Base64Test, RejectsMalformedText) {
    using namespace std::literals;
    // The sv suffix keeps the embedded NUL; as a plain literal that entry would end after Zm.
    const std::string_view texts[] = {
        "Zg",    "Zg=",   "Zm9vY", "Z===", "====",   "=Zg=",        "Zg==Zg==", "Zm=v",
        "Zg===", "Zm9v!", "Zm9-",  "Zm9_", "Zm9v\v", "\xC3\xA4Zm9", "Zm\0v"sv,
    };
    for (std::string_view text : texts) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace engine
