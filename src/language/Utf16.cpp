/*
 * Converts text between UTF-8 and UTF-16 and trims white space by UTF-16 unit. FromUtf8 draws code
 * points from DecodeUtf8, which moves the caller's index, and splits those above U+FFFF into
 * surrogate pairs; ToUtf8 rejoins the pairs and writes bytes through AppendUtf8. Neither direction
 * reports an error, so only well-formed text survives a round trip unchanged.
 */
#include "src/language/Utf16.h"

#include <cstdint>

namespace zorvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one code point at text[i], advancing i; malformed sequences give U+FFFD and skip a byte.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    // The lead byte is consumed before any check, so each failing return has advanced by one and
    // the loop in FromUtf8 ends.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length; it exposes overlong forms, as C0 80 decodes
    // to 0, below 0x80.
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    // Trailing bytes are read through j, and i follows only on success. E3 81 41 thus gives two
    // replacements and then "A", which is not swallowed.
    size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= text.size() || !IsContinuation(static_cast<unsigned char>(text[j]))) {
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    i = j;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+3042 becomes E3 81 82: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHigh(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string out;
    // The byte count is an upper bound: a four-byte sequence yields two units, anything shorter
    // one.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = DecodeUtf8(text, i);
        if (cp >= 0x10000) {
            // U+20BB7 less 0x10000 is 0x10BB7; its upper bits 0x42 give D842 and its low ten bits
            // 0x3B7 give DFB7.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
    std::string out;
    // Three bytes per unit is the worst case, since a surrogate pair takes four bytes for two
    // units.
    out.reserve(units.size() * 3);
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (IsHigh(u) && i + 1 < units.size() && IsLow(units[i + 1])) {
            // The ++i consumes the low half, so the loop does not meet it again as a lone
            // surrogate.
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (IsHigh(u) || IsLow(u)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

bool Utf16::IsWhiteSpace(char16_t u) {
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
           u == 0x205F || u == 0x3000;
}

bool Utf16::IsBlank(std::u16string_view units) {
    return Trim(units).empty();
}

// The result views the caller's units and must not outlive them; text of white space alone gives
// an empty view.
std::u16string_view Utf16::Trim(std::u16string_view units) {
    size_t begin = 0;
    size_t end = units.size();
    while (begin < end && IsWhiteSpace(units[begin])) {
        ++begin;
    }
    while (end > begin && IsWhiteSpace(units[end - 1])) {
        --end;
    }
    return units.substr(begin, end - begin);
}

}  // namespace zorvane
