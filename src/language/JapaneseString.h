#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class Kanji;

// Classification and conversion of whole Japanese texts (UTF-8). Every test is false and every
// conversion empty for empty or all-blank text.
class JapaneseString {
  public:
    // The same table as JapaneseCharacter::romaji.
    static const std::array<std::string_view, 86>& romaji;
    // The romaji a kana takes before a small ゃ, ゅ or ょ (き gives "ky"); mostly empty.
    static const std::array<std::string_view, 86> voicedRomaji;

    static bool isHiragana(std::string_view str);
    static bool isFullwidthKatakana(std::string_view str);
    static bool isHalfwidthKatakana(std::string_view str);
    // All half-width or all full-width.
    static bool isKatakana(std::string_view str);
    static bool isKana(std::string_view str);
    // Trailing blanks are ignored; a leading blank makes it false.
    static bool isKanji(std::string_view str);
    static bool isRomaji(std::string_view str);
    static bool hasHiragana(std::string_view str);
    static bool hasKatakana(std::string_view str);
    static bool hasKanji(std::string_view str);

    // A kanji for each unit that is a standalone kanji of the tables, in text order.
    static std::vector<Kanji> GetKanji(std::string_view str);
    // Reverses code points, so a character outside the basic plane stays whole.
    static std::string ReverseJapaneseString(std::string_view str);
    static std::string RemoveRomaji(std::string_view str);
    static std::string RemoveAllButRomaji(std::string_view str);
    static std::string RemoveAllButKanji(std::string_view str);
    // The same appended to kanji (never more bytes than str has).
    static void AppendAllButKanji(std::string_view str, std::string& kanji);
    static std::string toKatakana(std::string_view str);
    static std::string toHiragana(std::string_view str);
    static std::string toRomaji(std::string_view str);
    static std::string_view lookupRomaji(char16_t c);
    static std::vector<std::string> GetVoicedVersions(std::string_view hiraganaCharacter);
};

}  // namespace zorvane
