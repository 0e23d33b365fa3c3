#include "src/language/WhiteSpace.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace zorvane {
namespace {

// Trimming reads the code points at both ends; the texts are mostly words, which start and end
// with neither, and odd bytes that read as white space (an overlong space) are trimmed too.
TEST(WhiteSpaceTest, TrimsWhiteSpaceCodePointsAtBothEnds) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"明日", "明日"},
        {" \t明日\r\n", "明日"},
        {"\u3000明日\u3000", "明日"},    // ideographic space
        {"\u00A0あ\u2028", "あ"},        // no-break space, line separator
        {"\u205F日\u1680", "日"},        // the three-byte spaces of other leads
        {"あい", "あい"},                // kana share the lead of U+3000
        {"\xC0\xA0x\xE0\x80\xA0", "x"},  // overlong spaces
        {"\x80\xA0x", "x"},              // a stray continuation byte reads as a lead
        {"x\xE3\x80", "x\xE3\x80"},      // a cut sequence is no space
        {"\xE3\x80\x80", ""},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(WhiteSpace::Trim(text), trimmed) << text;
    }
}

}  // namespace
}  // namespace zorvane
