/*
 * Checks the text helpers one by one: character types, e-mail addresses, shortening, rich text,
 * escaping, operating system strings and line breaking. Most cases compare a returned string with
 * a literal and need no setup. The operating system test opens a preferences store, because the
 * lowest accepted Android level can be set there, and the last test needs a font library and a
 * scene to measure a label.
 */
#include "src/language/StringUtility.h"

#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/FixedAdvanceFontBackend.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zorvane {
namespace {

using SU = StringUtility;

TEST(StringUtilityTest, CharacterTypesAndHexCodes) {
    using T = SU::CharacterType;
    // There is one type per character. Half-width katakana counts as katakana, while the blank and
    // the Japanese full stop come out as ROMAJI like the Latin letter.
    EXPECT_EQ(SU::GetLiteralCharacterTypes("日かカｶa 。"),
              (std::vector<T>{T::KANJI, T::HIRAGANA, T::KATAKANA, T::KATAKANA, T::ROMAJI, T::ROMAJI,
                              T::ROMAJI}));
    EXPECT_EQ(SU::GetHexCode(u'A'), "0041");
    EXPECT_EQ(SU::GetHexCode(u'日'), "65E5");
    EXPECT_EQ(SU::GetHexCode(0xFE0F), "FE0F");
    // Half of a surrogate pair is no character by itself, so the code of the replacement character
    // is given.
    EXPECT_EQ(SU::GetHexCode(0xD83D), "FFFD");
}

TEST(StringUtilityTest, IsAllArabic) {
    EXPECT_TRUE(SU::IsAllArabic("كتاب (12) - ماء."));
    // An empty text has no character that breaks the rule, so it passes.
    EXPECT_TRUE(SU::IsAllArabic(""));
    EXPECT_FALSE(SU::IsAllArabic("كتاب a"));
}

TEST(StringUtilityTest, IsEmailFollowsTheAddressPattern) {
    const std::pair<std::string_view, bool> cases[] = {
        {"user@example.com", true},
        {"first.last@mail.example.org", true},
        {"a_b-c+d@ex-ample.co", true},
        {"9lives@cat.io", true},
        {"jOhn@example.com", true},     // upper case between the first and last characters
        {"John@example.com", false},    // upper case first
        {"johN@example.com", false},    // upper case last
        {"a..b@example.com", false},    // doubled dot
        {"a.@example.com", false},      // the last local character must be a letter or digit
        {"user@Example.com", false},    // domains are lower case
        {"user@1example.com", false},   // domain begins with a digit
        {"user@(example).com", false},  // ... or with a listed symbol
        {"user@.example.com", false},   //
        {"user@examplecom", true},      // the label's "." matches any character
        {"user@ex.c", false},           // last label of one character
        {"user@example.com ", false},   // blank at the end
        {"\"John Doe\"@example.com", true},
        {"\"a\\\"@example.com", false},   // the closing quote is escaped
        {"\"\"@example.com", false},      // empty quoted part
        {"\"a\nb\"@example.com", false},  // line feed in the quoted part
        {"user@exa\nmple.com", false},
        {"@example.com", false},
        {"", false},
    };
    for (const auto& [email, valid] : cases) {
        EXPECT_EQ(SU::IsEmail(email), valid) << email;
    }
}

TEST(StringUtilityTest, IsEmailStaysLinearOnLongInput) {
    // The address looks right up to the "!" at the very end, so a matcher that backtracks would
    // try a great many ways to divide the long labels before giving up.
    const std::string domain = std::string(20000, 'a') + "-" + std::string(20000, 'b') + "!";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SU::IsEmail("user@" + domain));
    EXPECT_FALSE(SU::IsEmail("\"" + std::string(20000, 'x') + "\"@" + domain));
    EXPECT_TRUE(SU::IsEmail("user@" + std::string(50000, 'a') + ".com"));
    // The limit is generous for a single pass over these lengths, so a slow machine should not
    // trip it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(StringUtilityTest, ReadableReadingsAndParentheticals) {
    EXPECT_EQ(SU::CreateJapaneseReadableString("ニチ (nichi), ジツ (jitsu), ひ (hi)"),
              "ニチ、ジツ、ひ");
    // The dot inside the reading, the bracketed and quoted letters, the line feed and the hyphen
    // all disappear.
    EXPECT_EQ(SU::CreateJapaneseReadableString("い.く [x] \"y\" 'z'\n-"), "いく");
    EXPECT_EQ(SU::CreateJapaneseReadableString(""), "");
    // Removing the parentheses would leave nothing here, so the text is returned as it was.
    EXPECT_EQ(SU::RemoveParentheticals("(all of it)", true), "(all of it)");
    EXPECT_EQ(SU::RemoveParentheticals(" sun (star) ", true), "sun");
    // Without trimming, the blanks on both sides of the removed part remain, which explains the
    // two at the end.
    EXPECT_EQ(SU::RemoveParentheticals(" sun (star) ", false), " sun  ");
    EXPECT_EQ(SU::RemoveParentheticals("open (no close", false), "open (no close");
    // A pair of parentheses that spans a line feed is not treated as a pair.
    EXPECT_EQ(SU::RemoveParentheticals("a (b\nc) d", false), "a (b\nc) d");
}

TEST(StringUtilityTest, TruncationCountsUnits) {
    // The ellipsis counts towards the limit: five letters and one sign make 6.
    EXPECT_EQ(SU::TruncateWithEllipsis("abcdefghij", 6), "abcde…");
    // With the flag set the cut falls in the middle, and the front gets the odd unit: 3 + 1 + 2 =
    // 6. A limit of 5 gives 2 + 1 + 2 below.
    EXPECT_EQ(SU::TruncateWithEllipsis("abcdefghij", 6, true), "abc…ij");
    EXPECT_EQ(SU::TruncateWithEllipsis("abcdef", 6, true), "abcdef");
    EXPECT_EQ(SU::TruncateWithEllipsis("日本語の本です", 4), "日本語…");
    EXPECT_EQ(SU::TruncateWithEllipsis("abcdefg", 5, true), "ab…fg");
    // Tags do not count, so the limit of 6 applies to the letters between them and the closing tag
    // survives.
    EXPECT_EQ(SU::TruncateNonRichText("<i>abcdefghij</i>", 6), "<i>abcde…</i>");
    EXPECT_EQ(SU::TruncateNonRichText("abc", 6), "abc");
    EXPECT_EQ(SU::UppercaseFirst("éte"), "Éte");
    EXPECT_EQ(SU::UppercaseFirst("мир"), "Мир");
    EXPECT_EQ(SU::UppercaseFirst(""), "");
    EXPECT_EQ(SU::Lowercase("Été MIR Мир 明Z"), "été mir мир 明z");
}

TEST(StringUtilityTest, RichTextAndColours) {
    EXPECT_EQ(SU::RemoveItalicsRichText("<i>a</i>b<i>"), "ab");
    EXPECT_EQ(SU::ColorToHex({1, 0, 0, 0.2f}), "FF0000");
    // Channels are clamped to 0 to 1 first, so 2 gives FF and -1 gives 00. Then 0.5 * 255 = 127.5
    // is cut down to 127, which is 7F. Alpha is left out, as the case above shows.
    EXPECT_EQ(SU::ColorToHex({2, -1, 0.5f}), "FF007F");
    EXPECT_EQ(SU::AddRichTextColor("x", "00FF00"), "<color=#00FF00>x</color>");
    EXPECT_EQ(SU::AddRichTextColor("x", engine::Color(0, 0, 1)), "<color=#0000FF>x</color>");
}

TEST(StringUtilityTest, SmallTextHelpers) {
    // A blank becomes %20 and not a plus sign, and é is escaped as its two UTF-8 bytes.
    EXPECT_EQ(SU::MyEscapeURL("a b+c&é"), "a%20b%2Bc%26%C3%A9");
    // Pairing stops with the shorter text, so the "3" is dropped; every row made ends in a line
    // feed.
    EXPECT_EQ(SU::Juxtapose("a\nb", "1\n2\n3"), "a|1\nb|2\n");
    EXPECT_EQ(SU::ConvertListForSQL({"a", "b"}), "'a','b'");
    EXPECT_EQ(SU::ConvertListForSQL({}), "");
    // All three kinds of line ending are recognised. An empty line in between is kept, but the
    // final line feed does not add one.
    EXPECT_EQ(SU::GetLines("a\r\nb\rc\n\nd\n"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    // Every two digits give one character, 41 for A and e9 for é; a digit that is not hexadecimal
    // makes the whole result empty.
    EXPECT_EQ(SU::ConvertHex("41e9"), "Aé");
    EXPECT_EQ(SU::ConvertHex("4x"), "");
    EXPECT_TRUE(SU::CopyToClipboard("漢字"));
    EXPECT_EQ(engine::Clipboard::GetText(), "漢字");
}

TEST(StringUtilityTest, OperatingSystemNumbers) {
    zvtest::TestHome home;
    engine::Prefs::Open(home.Path() / "prefs.sqlite");
    // Without an argument the running system is asked, so this line and the next expect the tests
    // to run on Linux.
    EXPECT_EQ(SU::GetOS(), "Linux");
    EXPECT_TRUE(SU::IsValidOS());
    EXPECT_EQ(SU::GetOS("Linux 6.1.0-13-amd64 Debian"), "Linux");
    EXPECT_EQ(SU::GetOSNumber("iOS 16.4.1"), 16.4f);
    EXPECT_EQ(SU::GetOSNumber("iPhone OS 15.2"), 15.2f);
    // For Android the number is the API level, 33, and not the release number 13.
    EXPECT_EQ(SU::GetOSNumber("Android OS 13 / API-33 (TP1A)"), 33);
    EXPECT_EQ(SU::GetOSNumber("Android"), -1);
    EXPECT_EQ(SU::GetOSNumber("Linux 6.1"), -1);
    // With nothing stored, level 23 is refused and 24 accepted.
    EXPECT_FALSE(SU::IsValidOS("Android OS 6.0 / API-23 (x)"));
    EXPECT_TRUE(SU::IsValidOS("Android OS 7.0 / API-24 (x)"));
    EXPECT_FALSE(SU::IsValidOS("Android OS ???"));
    // Linux passes although GetOSNumber gives -1 for it, so the number does not decide there.
    EXPECT_TRUE(SU::IsValidOS("Linux 6.1.0"));
    // The stored value raises the lowest level to 30, so the same level 24 that passed above is
    // now refused.
    engine::Prefs::SetFloat("validAndroidOS", 30);
    EXPECT_FALSE(SU::IsValidOS("Android OS 7.0 / API-24 (x)"));
    engine::Prefs::Close();
}

TEST(StringUtilityTest, BreakUpStringWrapsAtTheLineWidth) {
    // 26 characters: the width is 25, so the running length reaches it at the third piece.
    EXPECT_EQ(SU::BreakUpString("aaaaaaaa;bbbbbbbb;cccccccc", ';', false),
              "aaaaaaaa; bbbbbbbb; \ncccccccc");
    EXPECT_EQ(SU::BreakUpString("short;text", ';', false), "short; text");
    // A piece longer than the width without blanks, commas or hyphens stays whole.
    const std::string word(120, 'x');
    // The line feed is put in front even though the word is the first piece.
    EXPECT_EQ(SU::BreakUpString(word, ';', false), "\n" + word);
    EXPECT_EQ(SU::CalculateFontScale("short;text", false), 1.0f);
}

}  // namespace
}  // namespace zorvane

namespace zorvane {
namespace {

TEST(StringUtilityTest, FormatTextStartsALineWhereTheWordWouldRenderTooWide) {
    engine::FontLibrary fonts;
    fonts.SetBackend(std::make_shared<engine::FixedAdvanceFontBackend>());
    engine::FontFace face;
    face.path = "fixed";
    fonts.SetRole(engine::FontRole::Ui, fonts.AddFont("ui", {fonts.AddFace(face)}));
    engine::Text::UseFonts(&fonts);
    engine::Scene scene;
    engine::Text* label = nullptr;
    scene.Build(
        [&](engine::Scene& s) { label = &s.CreateNode("label").AddComponent<engine::Text>(); });
    engine::Text& text = *label;  // fixed-advance metrics: 5 px per ASCII letter at size 10
    text.settings.size = 10;
    text.text = "aa bb cc dd";
    StringUtility::FormatText(text, 30);
    // Three words have six letters, which at 5 px already take the full 30, so with the blanks
    // between them the third no longer fits. Each word is written with a blank after it, hence the
    // one at the end.
    EXPECT_EQ(text.text, "aa bb \ncc dd ");
    EXPECT_TRUE(text.settings.wrap);
    // The library is a local variable, so the labels' shared pointer to it is cleared before the
    // test ends.
    engine::Text::UseFonts(nullptr);
}

}  // namespace
}  // namespace zorvane
