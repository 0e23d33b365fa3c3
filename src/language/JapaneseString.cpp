/*
 * Tests, filters and converts Japanese text, mostly by decoding UTF-8 to UTF-16 and handling one
 * unit at a time. The public tests and filters hand a predicate to a few shared helpers, which
 * also deal with blank text. Romaji conversion walks the units with one unit of lookahead and
 * passes along the output written so far, because a prolonged-sound mark depends on it. The kanji
 * filter is the exception and reads the bytes of valid UTF-8 directly.
 */
#include "src/language/JapaneseString.h"

#include "engine/core/Utf.h"
#include "src/language/AsciiCase.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiControl.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace zorvane {
namespace {

using UnitTest = bool (*)(char16_t);
using JC = JapaneseCharacter;

constexpr char16_t kSmallTsu = u'っ';
constexpr char16_t kSmallTsuKatakana = u'ッ';
constexpr char16_t kGlottalStop = u'ʔ';

bool IsProlongedMark(char16_t c) {
    return c == 0x30FC || c == 0xFF70;
}
// Knows only the hiragana forms, so RomajiBefore folds the following unit with toHiragana before
// asking.
bool IsSmallY(char16_t c) {
    return c == 0x3083 || c == 0x3085 || c == 0x3087;
}
bool IsSmallVowel(char16_t c) {
    return c == u'ぁ' || c == u'ぃ' || c == u'ぅ' || c == u'ぇ' || c == u'ぉ';
}

// ゔ is "v" only where a small vowel follows (ヴァ "va"); elsewhere it keeps its own vowel.
std::string_view KanaRomaji(char16_t hiragana, char16_t next) {
    return hiragana == u'ゔ' && !IsSmallVowel(next) ? "vu" : JC::lookupRomaji(hiragana);
}

bool AllUnits(std::string_view str, UnitTest test) {
    const std::u16string units = engine::Utf::ToUtf16(str);
    // The blank test also covers empty text, for which all_of alone would return true.
    return !WhiteSpace::IsBlank(units) && std::all_of(units.begin(), units.end(), test);
}

bool AnyUnit(std::string_view str, UnitTest test) {
    const std::u16string units = engine::Utf::ToUtf16(str);
    return !WhiteSpace::IsBlank(units) && std::any_of(units.begin(), units.end(), test);
}

// A space lies outside both ranges, so isRomaji is false for "a b", and RemoveRomaji leaves the
// space in while RemoveAllButRomaji drops it.
bool IsRomajiUnit(char16_t c) {
    return (c >= 0x21 && c <= 0x3A) || (c >= 0x41 && c <= 0x90);
}

std::string KeepUnits(std::string_view str, const std::function<bool(char16_t)>& keep) {
    std::u16string units = engine::Utf::ToUtf16(str);
    if (WhiteSpace::IsBlank(units)) {
        return {};
    }
    std::erase_if(units, [&](char16_t c) { return !keep(c); });
    return engine::Utf::ToUtf8(units);
}

// Each unit maps to exactly one unit, so the result has as many UTF-16 units as the input.
std::string MapUnits(std::string_view str, char16_t (*map)(char16_t)) {
    std::u16string units = engine::Utf::ToUtf16(str);
    if (WhiteSpace::IsBlank(units)) {
        return {};
    }
    std::transform(units.begin(), units.end(), units.begin(), map);
    return engine::Utf::ToUtf8(units);
}

// Widens byte by byte, so text must be ASCII; a multi-byte character would come out as several
// wrong units.
void AppendAscii(std::u16string& out, std::string_view text, bool upper) {
    for (char ch : text) {
        out += static_cast<char16_t>(upper ? AsciiCase::Upper(ch) : ch);
    }
}

char16_t UpperAscii(char16_t c) {
    return (c >= u'a' && c <= u'z') ? c - 0x20 : c;
}

// A prolonged-sound mark repeats the last letter written; a long o is written ou.
std::u16string RepeatLast(const std::u16string& out) {
    // A mark at the very start has no letter to repeat and writes nothing. After "KO" it writes
    // "U", giving "KOU".
    if (out.empty()) {
        return {};
    }
    const char16_t last = out.back();
    return std::u16string(1, last == u'O' ? u'U' : last == u'o' ? u'u' : last);
}

// The romaji of unit a, looking ahead at the unit b that follows it.
std::u16string RomajiBefore(char16_t a, char16_t b, const std::u16string& out) {
    // A prolonged mark skips the folding so that the tests below still recognise it.
    const char16_t c = IsProlongedMark(a) ? a : JC::toHiragana(a);
    if (!JC::isKana(c) && !IsProlongedMark(c)) {
        return std::u16string(1, c);
    }
    const char16_t n = JC::toHiragana(b);
    std::u16string piece;
    // Writes only the consonant part here, "ky" for き before ゃ; the small kana adds its vowel on
    // its own turn. This case comes first, so it wins whatever c is, and the range test keeps the
    // table index within bounds.
    if (IsSmallY(n)) {
        if (c >= JC::firstHiragana && c <= JC::lastTableHiragana) {
            AppendAscii(piece, JapaneseString::voicedRomaji[c - JC::firstHiragana], false);
        }
    } else if (c == kSmallTsu) {
        // Doubles the consonant that follows by writing its first letter, with t standing in
        // before c: when the next kana reads "chi", this adds "t" and the result is "tchi". With
        // no kana after it, the small tsu becomes a glottal stop.
        if (JC::isKana(n)) {
            const std::string_view next = JC::lookupRomaji(n);
            if (!next.empty()) {
                piece += next[0] == 'c' ? u't' : static_cast<char16_t>(next[0]);
            }
        } else {
            piece += kGlottalStop;
        }
    } else if (IsProlongedMark(c)) {
        piece = RepeatLast(out);
    } else {
        AppendAscii(piece, KanaRomaji(c, n), false);
    }
    // The case comes from the unit as written, since c is already folded: hiragana stays lower
    // case and the rest is raised. The glottal stop is outside a to z and passes unchanged.
    if (!JC::isHiragana(a)) {
        std::transform(piece.begin(), piece.end(), piece.begin(), UpperAscii);
    }
    return piece;
}

// The last unit has no follower, so a small tsu can only be a glottal stop here. The unit is not
// folded yet, which is why both forms are compared, and the zero passed as the next unit makes a
// final ゔ read "vu".
std::u16string RomajiOfLast(char16_t a, const std::u16string& out) {
    if (a == kSmallTsu || a == kSmallTsuKatakana) {
        return std::u16string(1, kGlottalStop);
    }
    if (IsProlongedMark(a)) {
        return RepeatLast(out);
    }
    if (JC::isKana(a)) {
        std::u16string piece;
        AppendAscii(piece, KanaRomaji(JC::toHiragana(a), u'\0'), !JC::isHiragana(a));
        return piece;
    }
    return std::u16string(1, a);
}

}  // namespace

const std::array<std::string_view, 86>& JapaneseString::romaji = JapaneseCharacter::romaji;

const std::array<std::string_view, 86> JapaneseString::voicedRomaji = [] {
    std::array<std::string_view, 86> table{};
    constexpr std::pair<char16_t, std::string_view> prefixes[] = {
        {u'き', "ky"}, {u'ぎ', "gy"}, {u'し', "sh"}, {u'じ', "j"},  {u'ち', "ch"}, {u'ぢ', "j"},
        {u'て', "ty"}, {u'で', "dy"}, {u'に', "ny"}, {u'ひ', "hy"}, {u'び', "by"}, {u'ぴ', "py"},
        {u'ふ', "fy"}, {u'み', "my"}, {u'り', "ry"}, {u'ゔ', "vy"}, {u'ゃ', "a"},  {u'や', "ya"},
        {u'ゅ', "u"},  {u'ゆ', "yu"}, {u'ょ', "o"},  {u'よ', "yo"}};
    // Each entry sits at the kana's distance from firstHiragana, the same offset RomajiBefore
    // uses. Kana not listed keep an empty view, which appends nothing.
    for (const auto& [kana, prefix] : prefixes) {
        table[kana - JapaneseCharacter::firstHiragana] = prefix;
    }
    return table;
}();

bool JapaneseString::isHiragana(std::string_view str) {
    return AllUnits(str, JC::isHiragana);
}

bool JapaneseString::isFullwidthKatakana(std::string_view str) {
    return AllUnits(str, JC::isFullwidthKatakana);
}

bool JapaneseString::isHalfwidthKatakana(std::string_view str) {
    return AllUnits(str, JC::isHalfwidthKatakana);
}

bool JapaneseString::isKatakana(std::string_view str) {
    return isHalfwidthKatakana(str) || isFullwidthKatakana(str);
}

bool JapaneseString::isKana(std::string_view str) {
    // One test has to hold for the whole text; the two are not combined unit by unit.
    return isHiragana(str) || isKatakana(str);
}

bool JapaneseString::isKanji(std::string_view str) {
    const std::u16string units = engine::Utf::ToUtf16(str);
    // Only the length comes from the trimmed text, while the scan starts at the untrimmed
    // beginning. For "日本 " n is 2 and both kanji are tested; for " 日本" the first two units are the
    // blank and 日, so the answer is false.
    const size_t n = WhiteSpace::Trim(units).size();
    return n > 0 && std::all_of(units.begin(), units.begin() + n, JC::isKanji);
}

bool JapaneseString::isRomaji(std::string_view str) {
    return AllUnits(str, IsRomajiUnit);
}

bool JapaneseString::hasHiragana(std::string_view str) {
    return AnyUnit(str, JC::isHiragana);
}

bool JapaneseString::hasKatakana(std::string_view str) {
    return AnyUnit(str, JC::isKatakana);
}

bool JapaneseString::hasKanji(std::string_view str) {
    return AnyUnit(str, JC::isKanji);
}

std::vector<Kanji> JapaneseString::GetKanji(std::string_view str) {
    return KanjiControl::StandaloneKanjiIn(str);
}

std::string JapaneseString::ReverseJapaneseString(std::string_view str) {
    std::u16string units = engine::Utf::ToUtf16(str);
    if (WhiteSpace::IsBlank(units)) {
        return {};
    }
    std::reverse(units.begin(), units.end());
    // Put surrogate pairs, now low-then-high, back in order.
    for (size_t i = 0; i + 1 < units.size(); ++i) {
        if (units[i] >= 0xDC00 && units[i] <= 0xDFFF && units[i + 1] >= 0xD800 &&
            units[i + 1] <= 0xDBFF) {
            std::swap(units[i], units[i + 1]);
            // Steps past the repaired pair so that its low half is not matched again with the unit
            // after it.
            ++i;
        }
    }
    return engine::Utf::ToUtf8(units);
}

std::string JapaneseString::RemoveRomaji(std::string_view str) {
    return KeepUnits(str, [](char16_t c) { return !IsRomajiUnit(c); });
}

std::string JapaneseString::RemoveAllButRomaji(std::string_view str) {
    return KeepUnits(str, IsRomajiUnit);
}

std::string JapaneseString::RemoveAllButKanji(std::string_view str) {
    std::string kanji;
    AppendAllButKanji(str, kanji);
    return kanji;
}

void JapaneseString::AppendAllButKanji(std::string_view str, std::string& kanji) {
    // The byte loop takes each length from the lead byte and reads two more bytes without a bounds
    // check, so malformed text has to go through UTF-16 instead.
    if (!engine::Utf::IsValid(str)) {
        kanji += KeepUnits(str, JC::isKanji);
        return;
    }
    // Every kanji is a three-byte sequence, so valid text is filtered in place, without the
    // round trip through UTF-16 (the word tables are indexed by this at start-up).
    for (size_t i = 0; i < str.size();) {
        const auto lead = static_cast<unsigned char>(str[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 3) {
            // Joins the 4, 6 and 6 payload bits of the three bytes: E6 97 A5 gives 0x6000 + 0x5C0
            // + 0x25 = 0x65E5, which is 日.
            const auto unit = static_cast<char16_t>(
                ((lead & 0x0F) << 12) | ((static_cast<unsigned char>(str[i + 1]) & 0x3F) << 6) |
                (static_cast<unsigned char>(str[i + 2]) & 0x3F));
            if (JC::isKanji(unit)) {
                kanji.append(str.substr(i, 3));
            }
        }
        i += length;
    }
}

std::string JapaneseString::toKatakana(std::string_view str) {
    return MapUnits(str, JC::toKatakana);
}

std::string JapaneseString::toHiragana(std::string_view str) {
    return MapUnits(str, JC::toHiragana);
}

std::string JapaneseString::toRomaji(std::string_view str) {
    const std::u16string units = engine::Utf::ToUtf16(str);
    if (WhiteSpace::IsBlank(units)) {
        return {};
    }
    std::u16string out;
    out.reserve(units.size() * 3);
    // Stops one short because RomajiBefore needs a following unit. The last unit is handled after
    // the loop, and back() is valid there since empty text has already returned.
    for (size_t i = 0; i + 1 < units.size(); ++i) {
        out += RomajiBefore(units[i], units[i + 1], out);
    }
    out += RomajiOfLast(units.back(), out);
    return engine::Utf::ToUtf8(out);
}

std::string_view JapaneseString::lookupRomaji(char16_t c) {
    return JC::lookupRomaji(c);
}

std::vector<std::string> JapaneseString::GetVoicedVersions(std::string_view hiraganaCharacter) {
    static const std::pair<std::string_view, std::vector<std::string_view>> pairs[] = {
        {"か", {"が"}},       {"き", {"ぎ"}},       {"く", {"ぐ"}},       {"け", {"げ"}},
        {"こ", {"ご"}},       {"さ", {"ざ"}},       {"し", {"じ"}},       {"す", {"ず"}},
        {"せ", {"ぜ"}},       {"そ", {"ぞ"}},       {"た", {"だ"}},       {"ち", {"ぢ"}},
        {"つ", {"づ"}},       {"て", {"で"}},       {"と", {"ど"}},       {"は", {"ば", "ぱ"}},
        {"ひ", {"び", "ぴ"}}, {"ふ", {"ぶ", "ぷ"}}, {"へ", {"べ", "ぺ"}}, {"ほ", {"ぼ", "ぽ"}}};
    // The input itself comes first, so the result is never empty: は gives は, ば and ぱ, while a kana
    // not in the table, such as あ, gives just itself.
    std::vector<std::string> versions{std::string(hiraganaCharacter)};
    for (const auto& [plain, voiced] : pairs) {
        if (plain == hiraganaCharacter) {
            versions.insert(versions.end(), voiced.begin(), voiced.end());
        }
    }
    return versions;
}

}  // namespace zorvane
