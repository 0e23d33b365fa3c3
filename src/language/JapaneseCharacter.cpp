/*
 * Converts single UTF-16 units between hiragana, katakana and romaji, and turns hex text into
 * units. Hiragana is the pivot: katakana of either width is brought to hiragana first, and the one
 * romaji table is indexed from there. The hex side goes from digits to bytes to a unit, and the
 * random hiragana is made through it as well. Nothing here keeps state between calls.
 */
#include "src/language/JapaneseCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "src/language/AsciiCase.h"
#include "src/language/WhiteSpace.h"

#include <fmt/format.h>

#include <cctype>

namespace zorvane {
namespace {

// Full-width katakana for U+FF66 .. U+FF9D, in the half-width block's own order.
constexpr std::array<char16_t, 56> kHalfwidthToFullwidth = {
    0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2,
    0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9,
    0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE,
    0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6,
    0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3};

std::optional<int> HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return std::nullopt;
}

}  // namespace

// Small and full-size vowels have an entry each, so the index stays a plain offset from U+3041: か
// is U+304B, entry 10, "ka".
const std::array<std::string_view, 86> JapaneseCharacter::romaji = {
    "a",  "a",  "i",   "i",  "u",   "u",   "e",  "e",   "o",  "o",  "ka", "ga", "ki", "gi", "ku",
    "gu", "ke", "ge",  "ko", "go",  "sa",  "za", "shi", "ji", "su", "zu", "se", "ze", "so", "zo",
    "ta", "da", "chi", "ji", "tsu", "tsu", "zu", "te",  "de", "to", "do", "na", "ni", "nu", "ne",
    "no", "ha", "ba",  "pa", "hi",  "bi",  "pi", "fu",  "bu", "pu", "he", "be", "pe", "ho", "bo",
    "po", "ma", "mi",  "mu", "me",  "mo",  "a",  "ya",  "u",  "yu", "o",  "yo", "ra", "ri", "ru",
    "re", "ro", "wa",  "wa", "wi",  "we",  "wo", "n",   "v",  "ka", "ke"};

// The two blocks run in the same order 0x60 apart, so あ (U+3042) becomes ア (U+30A2); other units
// come back unchanged.
char16_t JapaneseCharacter::toKatakana(char16_t c) {
    return isHiragana(c) ? static_cast<char16_t>(c + 0x60) : c;
}

char16_t JapaneseCharacter::toHiragana(char16_t c) {
    if (isHalfwidthKatakana(c)) {
        // The range test above keeps the index within 0 to 55; ｱ (U+FF71) is entry 11, U+30A2,
        // which the shift below takes to U+3042.
        c = kHalfwidthToFullwidth[c - 0xFF66];
    }
    return isFullwidthKatakana(c) ? static_cast<char16_t>(c - 0x60) : c;
}

std::string_view JapaneseCharacter::lookupRomaji(char16_t c) {
    // isHiragana accepts units up to U+309E, but the table ends at U+3096 (entry 85), so the index
    // needs this narrower test.
    if (c < firstHiragana || c > lastTableHiragana) {
        return {};
    }
    return romaji[c - firstHiragana];
}

std::string JapaneseCharacter::toRomaji(char16_t c) {
    if (isHiragana(c)) {
        return std::string(lookupRomaji(c));
    }
    if (isKatakana(c)) {
        // Case keeps the scripts apart: か gives "ka" and カ gives "KA".
        return AsciiCase::ToUpper(lookupRomaji(toHiragana(c)));
    }
    return engine::Utf::FromUnit(c);
}

// Code units U+EExx and U+FFxx are missing from some fonts, and so is a surrogate's character
// (its hex code is U+FFFD's); read off the high byte, as the grid dump asks for every cell.
bool JapaneseCharacter::CanBeDisplayedInAllFonts(char16_t literal) {
    const bool isSurrogate = literal >= 0xD800 && literal <= 0xDFFF;
    const unsigned high = static_cast<unsigned>(literal) >> 8;
    return !(isSurrogate || high == 0xEE || high == 0xFF);
}

std::string JapaneseCharacter::GetRandomHiragana() {
    const int code = engine::Random::Range(firstHiragana, lastTableHiragana + 1);
    // Four digits make exactly two bytes, so 0x3042 goes through "3042" and comes back as U+3042.
    return engine::Utf::FromUnit(HexToUnicode(fmt::format("{:04X}", code)).value_or(u'\uFFFD'));
}

std::optional<char16_t> JapaneseCharacter::HexToUnicode(std::string_view hex) {
    const auto bytes = HexToBytes(hex);
    if (bytes && bytes->size() == 2) {
        // The high byte comes first: "3042" gives 0x30 and 0x42, hence U+3042.
        return static_cast<char16_t>(((*bytes)[0] << 8) | (*bytes)[1]);
    }
    if (bytes && bytes->size() == 1) {
        return static_cast<char16_t>((*bytes)[0]);
    }
    LOG_ERROR(JapaneseCharacter, "not one or two bytes of hex: {}", hex);
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> JapaneseCharacter::HexToBytes(std::string_view hex) {
    hex = WhiteSpace::Trim(hex);
    std::vector<uint8_t> bytes;
    // Written as i + 1 < size because size - 1 would wrap round on empty text, which gives no
    // bytes here rather than nullopt. A last digit without a partner is not read.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const auto high = HexDigit(hex[i]);
        const auto low = HexDigit(hex[i + 1]);
        if (!high || !low) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<uint8_t>(*high * 16 + *low));
    }
    return bytes;
}

}  // namespace zorvane
