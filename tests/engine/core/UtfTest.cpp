/*
 * Converts sample strings between UTF-8 and UTF-16 and checks the results against hand-written
 * units. Positions, lengths and substring bounds count UTF-16 units, so a character above U+FFFF
 * takes two of them and can be cut in half. The later tests pin how bad input is treated: a broken
 * sequence or a lone surrogate turns into U+FFFD, and conversion, sanitising, length counting and
 * the streaming reader have to agree on it.
 */
#include "engine/core/Utf.h"
#include "engine/core/Utf16Reader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// "日" is one unit, U+20BB7 "𠮷" is a surrogate pair.
const std::string kNichi = "\xE6\x97\xA5";
// Four bytes, two units: 0x20BB7 - 0x10000 = 0x10BB7, whose upper ten bits 0x42 give 0xD842 and
// lower ten bits 0x3B7 give 0xDFB7.
const std::string kYoshi = "\xF0\xA0\xAE\xB7";
// U+FFFD: three bytes in UTF-8 but one unit in UTF-16.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(UtfTest, RoundTripsThroughUtf16) {
    // One character of each UTF-8 length (1, 3, 4 and 2 bytes): ten bytes, five units, four code
    // points.
    const std::string text = "A" + kNichi + kYoshi + "\xC3\xA9";
    const std::u16string units = Utf::ToUtf16(text);
    EXPECT_EQ(units, (std::u16string{u'A', 0x65E5, 0xD842, 0xDFB7, 0x00E9}));
    EXPECT_EQ(Utf::ToUtf8(units), text);
    EXPECT_EQ(Utf::Utf16Length(text), 5u);
    EXPECT_EQ(Utf::CodePoints(text), (std::vector<char32_t>{U'A', 0x65E5, 0x20BB7, 0xE9}));
}

// The reader gives the units ToUtf16 gives, valid or not.
TEST(UtfTest, ReaderGivesTheUnitsOfToUtf16) {
    for (const std::string& text : {std::string(), "A" + kNichi + kYoshi + "b", kYoshi,
                                    std::string("a\xE6\x97") + kNichi, std::string("\xFF\xC3")}) {
        Utf16Reader reader(text);
        std::u16string units;
        // The condition tests whether a unit is present, not its value, so a NUL unit would not
        // end the loop.
        while (const std::optional<char16_t> unit = reader.Next()) {
            units += *unit;
        }
        EXPECT_EQ(units, Utf::ToUtf16(text));
        EXPECT_EQ(reader.Next(), std::nullopt);
    }
}

TEST(UtfTest, IndexesByUtf16Unit) {
    const std::string text = kYoshi + kNichi + "b";
    EXPECT_EQ(Utf::Utf16At(text, 0), char16_t{0xD842});
    EXPECT_EQ(Utf::Utf16At(text, 1), char16_t{0xDFB7});
    EXPECT_EQ(Utf::Utf16At(text, 2), char16_t{0x65E5});
    EXPECT_EQ(Utf::Utf16At(text, 3), u'b');
    EXPECT_EQ(Utf::Utf16At(text, 4), std::nullopt);
    EXPECT_EQ(Utf::FirstUnit(kNichi), char16_t{0x65E5});
    // Empty text yields a NUL unit here but no value from Utf16At, hence the value_or in the loop
    // below.
    EXPECT_EQ(Utf::FirstUnit(""), u'\0');
    // The first unit of the sanitised text, read from the first sequence alone.
    for (const std::string& each : {text, std::string("\xFF") + kNichi, std::string("\xE6\x97"),
                                    std::string("\xC0\xAF"), kNichi + "\xFF"}) {
        EXPECT_EQ(Utf::FirstUnit(each), Utf::Utf16At(each, 0).value_or(u'\0')) << each;
    }
}

TEST(UtfTest, SubstringsClampAndReplaceCutPairs) {
    // Units: 'a' is 0, the pair is 1 and 2, kNichi is 3, so 4 is the end of the text.
    const std::string text = "a" + kYoshi + kNichi;
    struct Case {
        size_t start, length;
        std::string expected;
    };
    const Case cases[] = {
        {0, 1, "a"},
        {1, 2, kYoshi},
        {3, 10, kNichi},
        {1, std::u16string::npos, kYoshi + kNichi},
        {2, 1, kReplacement},  // the low half of the pair alone
        {0, 2, "a" + kReplacement},
        {4, 1, ""},
        {99, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf::Utf16Substring(text, c.start, c.length), c.expected)
            << c.start << "+" << c.length;
    }
}

TEST(UtfTest, InvalidUtf8ReadsAsReplacementCharacters) {
    struct Case {
        std::string input;
        std::string sanitized;
    };
    // A lead byte and the bytes that follow it collapse into one replacement, while two stray
    // continuation bytes give two.
    const Case cases[] = {
        {"a\xFF"
         "b",
         "a" + kReplacement + "b"},  // byte that never starts a sequence
        {"\xE6\x97"
         "b",
         kReplacement + "b"},                       // truncated sequence before ASCII
        {"ab\xE6\x97", "ab" + kReplacement},        // truncated at the end
        {"\xC0\x80", kReplacement},                 // overlong NUL
        {"\xED\xA0\x80", kReplacement},             // encoded surrogate
        {"\x80\x80", kReplacement + kReplacement},  // stray continuation bytes
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Utf::IsValid(c.input));
        EXPECT_EQ(Utf::Sanitize(c.input), c.sanitized);
        EXPECT_EQ(Utf::ToUtf8(Utf::ToUtf16(c.input)), c.sanitized);
        // The length is counted on the raw bytes yet has to match the sanitised text: "ab" plus a
        // cut sequence counts 3.
        EXPECT_EQ(Utf::Utf16Length(c.input), Utf::ToUtf16(c.sanitized).size());
    }
}

TEST(UtfTest, LoneSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf::ToUtf8(std::u16string{u'x', 0xD842}), "x" + kReplacement);
    EXPECT_EQ(Utf::ToUtf8(std::u16string{0xDFB7, u'x'}), kReplacement + "x");
    EXPECT_EQ(Utf::FromUnit(0xD842), kReplacement);
    EXPECT_EQ(Utf::FromUnit(0x65E5), kNichi);
    EXPECT_EQ(Utf::FromCodePoint(0x20BB7), kYoshi);
    EXPECT_EQ(Utf::FromCodePoint(0xDC00), kReplacement);
    // One past U+10FFFF, the last code point.
    EXPECT_EQ(Utf::FromCodePoint(0x110000), kReplacement);
}

TEST(UtfTest, HexCodeHasAtLeastFourUpperCaseDigits) {
    EXPECT_EQ(Utf::HexCode(u'A'), "0041");
    EXPECT_EQ(Utf::HexCode(0x65E5), "65E5");
    EXPECT_EQ(Utf::HexCode(0xFE0F), "FE0F");
    EXPECT_EQ(Utf::HexCode(0xE000), "E000");
    EXPECT_EQ(Utf::HexCode(0xD842), "FFFD");
}

}  // namespace
}  // namespace engine
