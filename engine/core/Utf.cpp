/*
 * Converts text between UTF-8 and UTF-16 and measures or cuts UTF-8 text in UTF-16 units. The
 * conversions and counts that read UTF-8 first pass it through Valid, because the unchecked
 * decoding that follows trusts its input. Surrogates without a partner are replaced before they
 * are encoded, so the UTF-8 produced here is well formed. Counting and indexing walk from the
 * front, so their cost grows with the distance covered.
 */
#include "engine/core/Utf.h"

#include <fmt/format.h>
#include <utf8.h>

#include <iterator>

namespace engine {
namespace {

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}
bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The text itself when valid, otherwise its sanitized copy kept in `storage`.
std::string_view Valid(std::string_view text, std::string& storage) {
    if (Utf::IsValid(text)) {
        return text;
    }
    // The view returned now points into the caller's storage, which must outlive it. Valid text
    // costs no copy.
    storage = Utf::Sanitize(text);
    return storage;
}

// Calls visit(codePoint) for each code point of valid UTF-8 until it returns false.
template <class Visit>
void ForEachCodePoint(std::string_view valid, Visit visit) {
    // Decoding trusts the lead byte for the length, so a sequence cut short would be read past the
    // end of the text.
    auto it = valid.begin();
    while (it != valid.end()) {
        if (!visit(static_cast<char32_t>(utf8::unchecked::next(it)))) {
            return;
        }
    }
}

}  // namespace

bool Utf::IsValid(std::string_view utf8) {
    return utf8::is_valid(utf8.begin(), utf8.end());
}

std::string Utf::Sanitize(std::string_view utf8) {
    std::string out;
    // Only a first estimate: one bad byte can become the three bytes of U+FFFD.
    out.reserve(utf8.size());
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(out), ReplacementCharacter);
    return out;
}

std::u16string Utf::ToUtf16(std::string_view utf8) {
    std::string storage;
    const std::string_view valid = Valid(utf8, storage);
    std::u16string out;
    // Always enough, since one to three bytes make one unit and four bytes make two.
    out.reserve(valid.size());
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string Utf::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (IsHighSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The increment consumes the low half, so the loop does not see it again.
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (IsSurrogate(c)) {
            // The unchecked append would otherwise write the surrogate out as ill-formed UTF-8.
            c = ReplacementCharacter;
        }
        utf8::unchecked::append(c, std::back_inserter(out));
    }
    return out;
}

std::string Utf::FromUnit(char16_t unit) {
    return ToUtf8(std::u16string_view(&unit, 1));
}

std::string Utf::FromCodePoint(char32_t codePoint) {
    if (IsSurrogate(codePoint) || codePoint > 0x10FFFF) {
        codePoint = ReplacementCharacter;
    }
    std::string out;
    utf8::unchecked::append(codePoint, std::back_inserter(out));
    return out;
}

std::vector<char32_t> Utf::CodePoints(std::string_view utf8) {
    // Declared outside the call because the view being walked may point into it.
    std::string storage;
    std::vector<char32_t> out;
    ForEachCodePoint(Valid(utf8, storage), [&](char32_t c) {
        out.push_back(c);
        return true;
    });
    return out;
}

size_t Utf::Utf16Length(std::string_view utf8) {
    std::string storage;
    size_t units = 0;
    ForEachCodePoint(Valid(utf8, storage), [&](char32_t c) {
        units += c > 0xFFFF ? 2 : 1;
        return true;
    });
    return units;
}

std::optional<char16_t> Utf::Utf16At(std::string_view utf8, size_t index) {
    std::string storage;
    std::optional<char16_t> unit;
    size_t at = 0;
    // Here `at` is the index of the next unit, and a pair advances it twice. For "a", U+1F600, "b"
    // and index 2, the letter takes 0, the high half 1, and the low half matches with DE00.
    ForEachCodePoint(Valid(utf8, storage), [&](char32_t c) {
        if (c <= 0xFFFF) {
            if (at++ == index) {
                unit = static_cast<char16_t>(c);
            }
        } else {
            const char32_t offset = c - 0x10000;
            if (at++ == index) {
                unit = static_cast<char16_t>(0xD800 + (offset >> 10));
            } else if (at++ == index) {
                unit = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
            }
        }
        // Stops the walk as soon as the unit is found; an index past the end leaves it empty.
        return !unit;
    });
    return unit;
}

// Only the first sequence is read: as in the sanitised text, an ill-formed one reads as U+FFFD.
char16_t Utf::FirstUnit(std::string_view utf8) {
    if (utf8.empty()) {
        return u'\0';
    }
    auto it = utf8.begin();
    uint32_t c = 0;
    if (utf8::internal::validate_next(it, utf8.end(), c) != utf8::internal::UTF8_OK) {
        return static_cast<char16_t>(ReplacementCharacter);
    }
    // Above U+FFFF the first unit is the high half of the pair.
    return c <= 0xFFFF ? static_cast<char16_t>(c)
                       : static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
}

std::string Utf::Utf16Substring(std::string_view utf8, size_t start, size_t length) {
    const std::u16string units = ToUtf16(utf8);
    // substr throws for a start beyond the end, so that case returns early; it shortens an
    // overlong length by itself.
    if (start >= units.size()) {
        return {};
    }
    return ToUtf8(std::u16string_view(units).substr(start, length));
}

std::string Utf::HexCode(char16_t unit) {
    // Both branches become one integer type, so that fmt prints a number and not a character.
    return fmt::format("{:04X}", IsSurrogate(unit) ? static_cast<uint32_t>(ReplacementCharacter)
                                                   : static_cast<uint32_t>(unit));
}

}  // namespace engine
