/*
 * Checks, shortens, colours and line-breaks text for display, and reads the platform's name and
 * version out of its description. Work on single characters decodes the UTF-8 input to UTF-16,
 * edits it there and encodes it back, so lengths and limits count UTF-16 units, not bytes. The
 * functions keep nothing between calls but a compiled pattern and a locale, each made on first
 * use. An address check combines a backward scan for the domain with a pattern for the local part;
 * the font scale is derived from the lines that BreakUpString makes.
 */
#include "src/language/StringUtility.h"

#include "engine/core/CaseFolding.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/store/Prefs.h"
#include "engine/sys/SystemInfo.h"
#include "engine/ui/Clipboard.h"
#include "src/language/AsciiCase.h"
#include "src/language/Format.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

// pcre2.h reads this to choose its function names, so it must stand before the include; 8 selects
// byte strings, which hold UTF-8 here.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cwctype>
#include <memory>
#include <utility>

namespace zorvane {
namespace {

using Units = std::u16string;

bool IsLowerAlnum(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
}
bool IsLabelChar(char16_t c) {
    return IsLowerAlnum(c) || c == u'-';
}

// The positions from which the rest of the text is an address domain: labels of a lower-case
// letter or digit, more of [-0-9a-z] and any one character, then a last label of 2 to 24
// characters of [-0-9a-z] that begins and ends with a letter or digit. A domain never begins
// with a digit or one of ( ) [ { } , . and never holds a line feed. Linear: one backward pass
// per possible last label.
std::vector<bool> DomainStarts(const Units& s) {
    const size_t n = s.size();
    std::vector<bool> starts(n + 1, false);
    if (n < 4 || !IsLowerAlnum(s[n - 1])) {
        return starts;
    }
    // k is the length of the last label, and k + 2 leaves room for one piece before it. A unit
    // that cannot be in a label ends the search, since every longer label would hold it too.
    for (size_t k = 2; k <= 24 && k + 2 <= n && IsLabelChar(s[n - k]); ++k) {
        // A hyphen cannot begin the label but may lie inside a longer one: in "x.a-b" k = 2 gives
        // "-b" and is passed over, k = 3 gives "a-b".
        if (!IsLowerAlnum(s[n - k])) {
            continue;
        }
        // Backwards through "a x* c" pieces: atBoundary after a whole piece, inPiece after c x*.
        bool atBoundary = true;
        bool inPiece = false;
        for (size_t p = n - k; p-- > 0;) {
            const char16_t ch = s[p];
            // Both states can hold at once, because a letter may begin a piece here or be one of
            // its middle characters. In "a.co" the dot is taken as c, then "a" completes the piece
            // and position 0 is marked.
            const bool nextInPiece = ch != u'\n' && (atBoundary || (inPiece && IsLabelChar(ch)));
            const bool nextBoundary = inPiece && IsLowerAlnum(ch);
            atBoundary = nextBoundary;
            inPiece = nextInPiece;
            if (!atBoundary && !inPiece) {
                break;
            }
            if (atBoundary && ch >= u'a' && ch <= u'z') {
                starts[p] = true;
            }
        }
    }
    return starts;
}

// The unquoted local part: a lower-case letter or digit first and last, between them word
// characters, the listed symbols, and dots that are not doubled.
bool IsPlainLocalPart(std::string_view local) {
    struct CodeDeleter {
        void operator()(pcre2_code* code) const { pcre2_code_free(code); }
    };
    // Compiled on the first call and shared by later ones; the match data below is made per call
    // because a match writes to it.
    static const std::unique_ptr<pcre2_code, CodeDeleter> code = [] {
        constexpr std::string_view pattern =
            R"(^[0-9a-z](?:\.(?!\.)|[-!#$%&'*+/=?^`{}|~\w])*(?<=[0-9a-z])$)";
        int error = 0;
        PCRE2_SIZE offset = 0;
        return std::unique_ptr<pcre2_code, CodeDeleter>(
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                          PCRE2_UTF | PCRE2_UCP | PCRE2_NO_UTF_CHECK, &error, &offset, nullptr));
    }();
    pcre2_match_data* match = pcre2_match_data_create_from_pattern(code.get(), nullptr);
    const int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(local.data()), local.size(),
                               0, 0, match, nullptr);
    pcre2_match_data_free(match);
    return rc >= 0;
}

bool IsEmailUnits(const Units& s) {
    if (s.empty()) {
        return false;
    }
    const std::vector<bool> domainStarts = DomainStarts(s);
    if (s[0] == u'"') {
        // A quoted local part: at least one character, no line feed, ending at an unescaped
        // quote followed by "@"; any such quote may close it.
        for (size_t j = 2; j + 1 < s.size() && s[j - 1] != u'\n'; ++j) {
            // j + 1 lies inside s, so j + 2 is at most its length, which is the last index of
            // domainStarts.
            if (s[j] == u'"' && s[j + 1] == u'@' && s[j - 1] != u'\\' && domainStarts[j + 2]) {
                return true;
            }
        }
        return false;
    }
    // A plain local part cannot hold "@", so the first one is the only possible split. The domain
    // is looked up before the costlier pattern runs.
    const size_t at = s.find(u'@');
    return at != Units::npos && domainStarts[at + 1] &&
           IsPlainLocalPart(engine::Utf::ToUtf8(std::u16string_view(s).substr(0, at)));
}

// Removes [...], "...", '...' and (...) spans, each the shortest on one line.
Units RemoveParentheticalUnits(const Units& s) {
    Units out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t open = s[i];
        const char16_t close = open == u'[' ? u']' : open == u'(' ? u')' : open;
        if (open == u'[' || open == u'(' || open == u'"' || open == u'\'') {
            // Whichever comes first decides: the closer ends the span, while a line feed or the
            // end of the text leaves the opener as an ordinary character. So "(a(b)c)" becomes
            // "c)", and the lone apostrophe in "don't" stays.
            const size_t end = s.find_first_of(std::u16string{close, u'\n'}, i + 1);
            if (end != Units::npos && s[end] == close) {
                i = end;
                continue;
            }
        }
        out += open;
    }
    return out;
}

void EraseAll(Units& s, std::u16string_view what) {
    for (size_t pos = s.find(what); pos != Units::npos; pos = s.find(what, pos)) {
        s.erase(pos, what.size());
    }
}

std::string EraseAll(std::string s, std::string_view what) {
    // The search goes on from pos, so a match formed by a removal can stay: taking "ab" out of
    // "aabb" leaves "ab". An empty what would keep the loop from ending.
    for (size_t pos = s.find(what); pos != std::string::npos; pos = s.find(what, pos)) {
        s.erase(pos, what.size());
    }
    return s;
}

char16_t ToUpperUnit(char16_t c) {
    // Unicode case mapping of the C.UTF-8 locale, never the user's.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (c < 0x80 || !utf8 || (c >= 0xD800 && c <= 0xDFFF)) {
        return (c >= u'a' && c <= u'z') ? c - 0x20 : c;
    }
    const wint_t upper = towupper_l(c, utf8);
    // A mapping that does not fit one unit is dropped, since the caller replaces a single unit in
    // place.
    return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

size_t UnitLength(std::string_view text) {
    return engine::Utf::Utf16Length(text);
}

std::string TrimmedUtf8(std::string_view text) {
    return engine::Utf::ToUtf8(WhiteSpace::Trim(engine::Utf::ToUtf16(text)));
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view part : TextSplit::Parts(text, ' ')) {
        if (!part.empty()) {
            words.push_back(part);
        }
    }
    return words;
}

}  // namespace

const std::string_view StringUtility::MatchEmailPattern =
    R"re(^(?(")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`{}|~\w])*)(?<=[0-9a-z])@))(?([)([(\d{1,3}.){3}\d{1,3}])|(([0-9a-z][-0-9a-z]*[0-9a-z]*.)+[a-z0-9][-a-z0-9]{0,22}[a-z0-9]))$)re";

std::vector<StringUtility::CharacterType> StringUtility::GetLiteralCharacterTypes(
    std::string_view japaneseLiteral) {
    std::vector<CharacterType> types;
    // Gives one type per UTF-16 unit, so a character outside the basic plane counts twice;
    // whatever the three tests refuse falls to ROMAJI.
    for (char16_t c : engine::Utf::ToUtf16(japaneseLiteral)) {
        types.push_back(JapaneseCharacter::isKanji(c)      ? CharacterType::KANJI
                        : JapaneseCharacter::isHiragana(c) ? CharacterType::HIRAGANA
                        : JapaneseCharacter::isKatakana(c) ? CharacterType::KATAKANA
                                                           : CharacterType::ROMAJI);
    }
    return types;
}

std::string StringUtility::GetHexCode(char16_t character) {
    return engine::Utf::HexCode(character);
}

bool StringUtility::IsAllArabic(std::string_view text) {
    const Units units = engine::Utf::ToUtf16(text);
    return std::all_of(units.begin(), units.end(), [](char16_t c) {
        return std::u16string_view(u" ()-.;").find(c) != std::u16string_view::npos ||
               (c >= u'0' && c <= u'9') || (c >= 0x0600 && c <= 0x06FF) ||
               (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFC3F) ||
               (c >= 0xFE70 && c <= 0xFEFC);
    });
}

bool StringUtility::IsEmail(std::string_view email) {
    return IsEmailUnits(engine::Utf::ToUtf16(email));
}

std::string StringUtility::CreateJapaneseReadableString(std::string_view reading) {
    // Spans go first, while the line feeds that limit them are still there; removed earlier, a
    // bracket could pair with one from the next line. "た.べる, (x)" ends as "たべる、".
    Units units = RemoveParentheticalUnits(engine::Utf::ToUtf16(reading));
    EraseAll(units, u".");
    std::replace(units.begin(), units.end(), u',', u'、');
    EraseAll(units, u" ");
    EraseAll(units, u"-");
    EraseAll(units, u"\n");
    return engine::Utf::ToUtf8(units);
}

std::string StringUtility::RemoveParentheticals(std::string_view text, bool sameIfEmpty) {
    const Units removed = RemoveParentheticalUnits(engine::Utf::ToUtf16(text));
    // Only sameIfEmpty trims: "(to) eat" gives "eat" with it and " eat" without. With it, a text
    // that was nothing but spans, such as "(x)", comes back untouched.
    if (!sameIfEmpty) {
        return engine::Utf::ToUtf8(removed);
    }
    const std::u16string_view trimmed = WhiteSpace::Trim(removed);
    return trimmed.empty() ? std::string(text) : engine::Utf::ToUtf8(trimmed);
}

std::string StringUtility::UppercaseFirst(std::string_view s) {
    Units units = engine::Utf::ToUtf16(s);
    if (!units.empty()) {
        units[0] = ToUpperUnit(units[0]);
    }
    return engine::Utf::ToUtf8(units);
}

std::string StringUtility::Lowercase(std::string_view s) {
    return engine::CaseFolding::Fold(s);
}

std::string StringUtility::TruncateWithEllipsis(std::string_view input, int charLimit,
                                                bool isInMiddle) {
    const Units units = engine::Utf::ToUtf16(input);
    const size_t limit = static_cast<size_t>(std::max(charLimit, 1));
    if (units.size() <= limit) {
        return std::string(input);
    }
    const std::u16string_view view(units);
    // One unit of the limit is set aside for the ellipsis. A limit of 10 keeps 9 units at the
    // front, or 5 at the front and 4 at the back; the least limit of 1 keeps the subtractions from
    // wrapping.
    const size_t head = isInMiddle ? limit / 2 : limit - 1;
    const size_t tail = limit - head - 1;
    return engine::Utf::ToUtf8(view.substr(0, head)) + std::string(ellipsis) +
           engine::Utf::ToUtf8(view.substr(units.size() - tail));
}

std::string StringUtility::RemoveItalicsRichText(std::string_view input) {
    return EraseAll(EraseAll(std::string(input), "<i>"), "</i>");
}

std::string StringUtility::TruncateNonRichText(std::string_view input, int charLimit) {
    // The tags are taken out before counting, so they neither use up the limit nor get cut in
    // half; one pair then encloses the whole result, even if only part was italic.
    const std::string truncated = TruncateWithEllipsis(RemoveItalicsRichText(input), charLimit);
    return input.find("<i>") != std::string_view::npos ? "<i>" + truncated + "</i>" : truncated;
}

std::string StringUtility::AddRichTextColor(std::string_view orig, std::string_view colorCode) {
    return "<color=#" + std::string(colorCode) + ">" + std::string(orig) + "</color>";
}

std::string StringUtility::AddRichTextColor(std::string_view orig, engine::Color color) {
    return AddRichTextColor(orig, ColorToHex(color));
}

std::string StringUtility::ColorToHex(engine::Color c) {
    return Format::Hex(ToByte(c.r), 2) + Format::Hex(ToByte(c.g), 2) + Format::Hex(ToByte(c.b), 2);
}

uint8_t StringUtility::ToByte(float f) {
    // Clamping comes before the cast, as a float too large for uint8_t has no defined result. The
    // fraction is dropped: 0.5 gives 127.
    return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255);
}

std::string StringUtility::MyEscapeURL(std::string_view url) {
    std::string out;
    for (unsigned char ch : url) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += "%" + Format::Hex(ch, 2);
        }
    }
    return out;
}

std::string StringUtility::Juxtapose(std::string_view s0, std::string_view s1) {
    const auto left = TextSplit::Parts(s0, '\n');
    const auto right = TextSplit::Parts(s1, '\n');
    std::string out;
    // The rows follow s0: where s1 is shorter its side stays blank, and its lines past the last of
    // s0 are left out.
    for (size_t i = 0; i < left.size(); ++i) {
        out += std::string(left[i]) + "|" + std::string(i < right.size() ? right[i] : "") + "\n";
    }
    return out;
}

std::string StringUtility::ConvertListForSQL(const std::vector<std::string>& trads) {
    std::string out;
    for (const std::string& item : trads) {
        out += (out.empty() ? "'" : ",'") + item + "'";
    }
    return out;
}

std::vector<std::string> StringUtility::GetLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // Text after the last break is a line of its own, but a break at the very end starts no empty
    // one. Blank lines in between are kept.
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

std::string StringUtility::ConvertHex(std::string_view hexString) {
    Units units;
    for (size_t i = 0; i + 1 < hexString.size(); i += 2) {
        const auto bytes = JapaneseCharacter::HexToBytes(hexString.substr(i, 2));
        if (!bytes || bytes->size() != 1) {
            LOG_ERROR(StringUtility, "not a hexadecimal pair: {}", hexString.substr(i, 2));
            return {};
        }
        // Each pair becomes one UTF-16 unit from 0 to 255, so E9 is U+00E9 and takes two bytes
        // once encoded.
        units += static_cast<char16_t>((*bytes)[0]);
    }
    return engine::Utf::ToUtf8(units);
}

bool StringUtility::CopyToClipboard(const std::string& textToCopy) {
    return engine::Clipboard::SetText(textToCopy);
}

std::string StringUtility::GetOS() {
    return GetOS(engine::SystemInfo::OperatingSystem());
}

float StringUtility::GetOSNumber() {
    return GetOSNumber(engine::SystemInfo::OperatingSystem());
}

bool StringUtility::IsValidOS() {
    return IsValidOS(engine::SystemInfo::OperatingSystem());
}

std::string StringUtility::GetOS(std::string_view description) {
    const auto words = Words(description);
    return words.empty() ? std::string() : std::string(words[0]);
}

float StringUtility::GetOSNumber(std::string_view description) {
    const auto words = Words(description);
    if (words.size() < 2) {
        return -1;
    }
    const std::string first = AsciiCase::ToLower(words[0]);
    std::string number;
    if (first.starts_with("i")) {
        // With three or more words the version is the third, as in "iPhone OS 16.4". With two it
        // is the second, cut to its first two parts so that it reads as a float: "iOS 17.2.1"
        // gives 17.2.
        if (words.size() > 2) {
            number = words[2];
        } else {
            const auto parts = TextSplit::Parts(words[1], '.');
            number = std::string(parts[0]) + (parts.size() > 1 ? "." + std::string(parts[1]) : "");
        }
    } else if (first == "android" && description.find("API-") != std::string_view::npos) {
        // "Android OS 13 / API-33" gives 33, the API level, not the release 13.
        number = Words(description.substr(description.find("API-") + 4)).front();
    }
    return Format::ParseFloat(number).value_or(-1);
}

bool StringUtility::IsValidOS(std::string_view description) {
    // The comparison is strict: with a threshold of 23, API 24 passes and 23 does not. An Android
    // description without a readable level counts as -1.
    return AsciiCase::ToLower(GetOS(description)) != "android" ||
           GetOSNumber(description) > engine::Prefs::GetFloat("validAndroidOS", 23);
}

float StringUtility::CalculateFontScale(std::string_view inputString, bool hasKana) {
    const std::string broken = BreakUpString(inputString, hasKana ? ' ' : ';', hasKana);
    int lines = 0;
    for (std::string_view line : TextSplit::Parts(broken, '\n')) {
        // BreakUpString puts a line feed in front when its first piece already fills the width, so
        // empty lines must not count.
        lines += line.empty() ? 0 : 1;
    }
    constexpr float scales[] = {1.0f, 1.0f, 1.0f, 1.0f, 0.85f, 0.75f, 0.7f, 0.6f, 0.5f, 0.45f};
    return lines < 10 ? scales[lines] : 0.4f;
}

void StringUtility::FormatText(engine::Text& textObj, float desiredWidthOfMesh) {
    // A copy, because textObj.text is overwritten below to measure each candidate line while the
    // words are still being read from here.
    const std::string words = textObj.text;
    const bool wrap = std::exchange(textObj.settings.wrap, false);
    std::string formatted;
    std::string line;
    TextSplit::ForEach(words, ' ', [&](std::string_view word) {
        textObj.text = line + std::string(word);
        if (textObj.PreferredSize().x > desiredWidthOfMesh) {
            formatted += '\n';
            line.clear();
        }
        formatted.append(word).append(" ");
        line.append(word).append(" ");
    });
    textObj.settings.wrap = wrap;
    textObj.text = std::move(formatted);
}

std::string StringUtility::BreakUpString(std::string_view inputString, char delimiterChar,
                                         bool hasKana) {
    constexpr size_t kanaWidths[] = {19, 24, 31, 38, 40, 44};
    constexpr size_t plainWidths[] = {25, 28, 30, 33, 39, 43};
    const size_t* widths = hasKana ? kanaWidths : plainWidths;
    const size_t length = UnitLength(inputString);
    size_t width = widths[5];
    for (size_t i = 0; i < 5; ++i) {
        // Longer text gets wider lines: 110 units with kana exceed 4 * 19 = 76 but fit 5 * 24 =
        // 120, so the width is 24. Text too long for all five steps keeps the sixth width.
        if (length <= (i + 4) * widths[i]) {
            width = widths[i];
            break;
        }
    }
    const std::string separator = std::string(1, delimiterChar) + (hasKana ? "" : " ");
    const auto pieces = TextSplit::Parts(inputString, delimiterChar);
    std::string out;
    size_t running = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string piece = TrimmedUtf8(pieces[i]);
        const size_t pieceLength = UnitLength(piece) + 1;
        running += pieceLength;
        // A long piece is broken at its own blanks, commas or hyphens (when it has any).
        const size_t inner = piece.find_first_of(" ,-");
        if (pieceLength - 1 > width && inner != std::string::npos) {
            // The recursion ends because the chosen delimiter occurs in the piece, so every part
            // split off is shorter than the piece.
            const char innerDelimiter = piece.find(' ') != std::string::npos   ? ' '
                                        : piece.find(',') != std::string::npos ? ','
                                                                               : '-';
            piece = BreakUpString(piece, innerDelimiter, false);
        }
        const std::string& tail = i + 1 < pieces.size() ? separator : std::string();
        // The 1 added to each piece stands for its delimiter. At width 25, pieces of 11, 11 and 5
        // units run to 12, 24 and 30, so the third starts a new line and the count restarts at 6.
        if (running < width) {
            out += piece + tail;
        } else {
            out += "\n" + piece + tail;
            // After a piece longer than the width the count is already past it, so the following
            // piece starts a line too.
            running = pieceLength;
        }
    }
    return out;
}

}  // namespace zorvane
