/*
 * Pins down number formatting and parsing that must not change with the C locale. General writes a
 * value with a limited count of significant digits, the parsers give nullopt unless the whole text
 * is a number in range, and Hex pads to a minimum width.
 */
#include "src/language/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace zorvane {
namespace {

TEST(FormatTest, GeneralFormatPlacesTheRoundedDigits) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // The digit limit decides the form: 1234567 fits seven digits, while 12345678 rounds to
    // 1.234568E+07. 3000000000 has ten, so it stays plain at 15 and becomes 3E+09 at 7. Small
    // values stay plain down to 0.0001, and exponents have at least two digits.
    const Case cases[] = {{0, 7, "0"},
                          {42, 7, "42"},
                          {0.5, 7, "0.5"},
                          {1.5, 7, "1.5"},
                          {-2.25, 7, "-2.25"},
                          {1e20, 7, "1E+20"},
                          {1.5e-7, 7, "1.5E-07"},
                          {0.0001, 7, "0.0001"},
                          {0.00001, 7, "1E-05"},
                          {12345678, 7, "1.234568E+07"},
                          {1234567, 7, "1234567"},
                          {3.14159265, 7, "3.141593"},
                          {3000000000.0, 15, "3000000000"},
                          {3000000000.0, 7, "3E+09"},
                          {0.1, 15, "0.1"},
                          {NAN, 7, "NaN"},
                          {-INFINITY, 7, "-Infinity"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Format::General(c.value, c.digits), c.text) << c.text;
    }
}

TEST(FormatTest, ParsingFollowsInvariantConventionsWhateverTheLocale) {
    const char* before = std::setlocale(LC_ALL, nullptr);
    // Copied because the next setlocale call may overwrite the string behind the pointer.
    const std::string saved = before ? before : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a "," decimal locale, when installed
    // The comma groups thousands and the point marks decimals, even under a locale that does the
    // opposite; spaces around the number are skipped.
    EXPECT_EQ(Format::ParseDouble(" 1,000.5 "), 1000.5);
    EXPECT_EQ(Format::ParseDouble("-1.5e3"), -1500);
    EXPECT_EQ(Format::ParseDouble("+.5"), 0.5);
    EXPECT_EQ(Format::ParseFloat("1E+20"), 1e20f);
    EXPECT_EQ(Format::ParseDouble("1.5x"), std::nullopt);
    EXPECT_EQ(Format::ParseDouble("."), std::nullopt);
    EXPECT_EQ(Format::ParseDouble("1e"), std::nullopt);
    EXPECT_EQ(Format::ParseDouble(""), std::nullopt);
    EXPECT_TRUE(std::isnan(*Format::ParseFloat("NaN")));
    EXPECT_EQ(Format::General(1.5, 7), "1.5");
    // The locale belongs to the whole process, so it is put back for later tests.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(FormatTest, IntegersAreThirtyTwoBit) {
    // A carriage return counts as space, so a value at the end of a CRLF line still parses.
    EXPECT_EQ(Format::ParseInt(" -42\r"), -42);
    EXPECT_EQ(Format::ParseInt("+7"), 7);
    EXPECT_EQ(Format::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(Format::ParseInt("-2147483648"), INT32_MIN);
    // One above the largest value is refused, not wrapped to a negative number.
    EXPECT_EQ(Format::ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(Format::ParseInt("1 2"), std::nullopt);
    EXPECT_EQ(Format::ParseInt("-"), std::nullopt);
    EXPECT_EQ(Format::ParseInt(""), std::nullopt);
    // The 4 is a minimum width: 41 is padded to 0041, while the five digits of 1F600 are all kept.
    EXPECT_EQ(Format::Hex(0x41, 4), "0041");
    EXPECT_EQ(Format::Hex(0x1F600, 4), "1F600");
}

}  // namespace
}  // namespace zorvane
