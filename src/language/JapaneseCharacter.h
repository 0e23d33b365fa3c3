#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Classification and conversion of one UTF-16 unit of Japanese text. Every class is a fixed
// code-point range, so nothing depends on the locale.
class JapaneseCharacter {
  public:
    static constexpr char16_t firstHiragana = 0x3041;
    static constexpr char16_t lastTableHiragana = 0x3096;
    // One romaji per hiragana code point from U+3041 to U+3096.
    static const std::array<std::string_view, 86> romaji;

    static bool isHiragana(char16_t c) { return c >= 0x3041 && c <= 0x309E; }
    static bool isFullwidthKatakana(char16_t c) { return c >= 0x30A1 && c <= 0x30FE; }
    static bool isHalfwidthKatakana(char16_t c) { return c >= 0xFF66 && c <= 0xFF9D; }
    static bool isKatakana(char16_t c) { return isFullwidthKatakana(c) || isHalfwidthKatakana(c); }
    static bool isKana(char16_t c) { return isHiragana(c) || isKatakana(c); }
    static bool isKanji(char16_t c) {
        return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0x3005 && c <= 0x3007);
    }
    // Reaches through U+0090, well past "Z".
    static bool isRomaji(char16_t c) {
        return (c >= 0x41 && c <= 0x90) || (c >= 0x61 && c <= 0x7A) || (c >= 0x21 && c <= 0x3A);
    }

    static char16_t toKatakana(char16_t c);
    // Half-width katakana go through their full-width forms, so ｱ becomes あ.
    static char16_t toHiragana(char16_t c);
    // The table entry of hiragana c; empty for any other unit.
    static std::string_view lookupRomaji(char16_t c);
    static std::string toRomaji(char16_t c);

    static bool CanBeDisplayedInAllFonts(char16_t literal);
    static std::string GetRandomHiragana();
    // One or two bytes of hex as a unit; nullopt (logged) for any other count or a bad digit.
    static std::optional<char16_t> HexToUnicode(std::string_view hex);
    static std::optional<std::vector<uint8_t>> HexToBytes(std::string_view hex);
};

}  // namespace zorvane
