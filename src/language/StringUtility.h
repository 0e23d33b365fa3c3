#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Text classification, codes and formatting shared by every subsystem. Lengths and positions
// count UTF-16 units.
class StringUtility {
  public:
    enum class CharacterType { KANJI = 0, HIRAGANA = 1, KATAKANA = 2, ROMAJI = 3 };

    static constexpr std::string_view ellipsis = "\u2026";
    // The address pattern IsEmail accepts; IsEmail decides it by hand in linear time.
    static const std::string_view MatchEmailPattern;

    static std::vector<CharacterType> GetLiteralCharacterTypes(std::string_view japaneseLiteral);
    // Upper-case hex of the unit's code point, at least four digits; a lone surrogate gives FFFD.
    static std::string GetHexCode(char16_t character);
    static bool IsAllArabic(std::string_view text);
    static bool IsEmail(std::string_view email);

    // What text-to-speech reads for a reading: no parentheticals, "、" between items, no blanks.
    static std::string CreateJapaneseReadableString(std::string_view reading);
    static std::string RemoveParentheticals(std::string_view text, bool sameIfEmpty);
    static std::string UppercaseFirst(std::string_view s);
    // Every letter in its caseless form by Unicode's simple case folding (engine::CaseFolding),
    // never the user's locale: what comparisons of texts read.
    static std::string Lowercase(std::string_view s);
    static std::string TruncateWithEllipsis(std::string_view input, int charLimit,
                                            bool isInMiddle = false);
    static std::string RemoveItalicsRichText(std::string_view input);
    static std::string TruncateNonRichText(std::string_view input, int charLimit);
    static std::string AddRichTextColor(std::string_view orig, std::string_view colorCode);
    static std::string AddRichTextColor(std::string_view orig, engine::Color color);
    static std::string ColorToHex(engine::Color c);
    static uint8_t ToByte(float f);

    // Percent-encoded UTF-8 for a mail subject or body, blanks as "%20".
    static std::string MyEscapeURL(std::string_view url);
    static std::string Juxtapose(std::string_view s0, std::string_view s1);
    // 'a','b' for the dormant database layer, which binds parameters rather than pasting this.
    static std::string ConvertListForSQL(const std::vector<std::string>& trads);
    static std::vector<std::string> GetLines(std::string_view text);
    static std::string ConvertHex(std::string_view hexString);

    static bool CopyToClipboard(const std::string& textToCopy);

    // The operating system, from the machine's description or a given one ("Linux 6.1.0 ...",
    // "Android OS 13 / API-33").
    static std::string GetOS();
    static std::string GetOS(std::string_view description);
    static float GetOSNumber();
    static float GetOSNumber(std::string_view description);
    // False only on Android at or below the preference float "validAndroidOS" (default 23).
    static bool IsValidOS();
    static bool IsValidOS(std::string_view description);

    // Wraps the blank-separated words of the text so no line lays out wider than the width
    // (measured unwrapped); every word is followed by a blank.
    static void FormatText(engine::Text& textObj, float desiredWidthOfMesh);

    static float CalculateFontScale(std::string_view inputString, bool hasKana);
    static std::string BreakUpString(std::string_view inputString, char delimiterChar,
                                     bool hasKana);
};

}  // namespace zorvane
