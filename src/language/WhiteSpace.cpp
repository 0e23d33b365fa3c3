#include "src/language/WhiteSpace.h"

namespace zorvane {

bool WhiteSpace::IsWhiteSpace(char16_t u) {
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
           u == 0x205F || u == 0x3000;
}

std::u16string_view WhiteSpace::Trim(std::u16string_view units) {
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

namespace {

// The code point whose UTF-8 form starts at text[i] (0 when malformed) and its length.
char32_t DecodeAt(std::string_view text, size_t i, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length > text.size()) {
        length = 1;
        return 0;
    }
    if (length == 1) {
        return lead;
    }
    char32_t cp = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    return cp;
}

bool IsSpaceAt(std::string_view text, size_t i, size_t& length) {
    const char32_t cp = DecodeAt(text, i, length);
    return cp <= 0xFFFF && WhiteSpace::IsWhiteSpace(static_cast<char16_t>(cp));
}

// Whether the text may start with a white space as IsSpaceAt reads it: an ASCII one, a lead
// byte whose two-byte reading can give 0x09-0x0D, 0x20, 0x85 or 0xA0, a three-byte lead of
// U+0000-U+3FFF whose second byte can make one, or a four-byte lead of the basic plane.
bool MayStartSpace(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead >= 0xE0 && lead <= 0xE3) {
        if (text.size() < 3) {
            return false;
        }
        const unsigned bits = static_cast<unsigned char>(text[1]) & 0x3F;
        switch (lead) {
            case 0xE0:
                return bits == 0 || bits == 2;
            case 0xE1:
                return bits == 0x1A;
            case 0xE2:
                return bits <= 1;
            default:
                return bits == 0;
        }
    }
    switch (lead) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x80:
        case 0x82:
        case 0xA0:
        case 0xA2:
        case 0xC0:
        case 0xC2:
        case 0xF0:
        case 0xF8:
            return true;
        default:
            return false;
    }
}

// Whether the text may end with a white space: an ASCII one, or a last sequence whose final six
// bits end one; a whole three-byte sequence is read exactly.
bool MayEndSpace(std::string_view text) {
    const size_t size = text.size();
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char last = byte(size - 1);
    if (last < 0x80) {
        return (last >= 0x09 && last <= 0x0D) || last == 0x20;
    }
    const unsigned bits = last & 0x3F;
    if (last >= 0xC0 || !(bits <= 0x0D || bits == 0x1F || bits == 0x20 || bits == 0x28 ||
                          bits == 0x29 || bits == 0x2F)) {
        return false;
    }
    if (size >= 3 && (byte(size - 2) & 0xC0) == 0x80 && byte(size - 3) >= 0xE0 &&
        byte(size - 3) < 0xF0) {
        const auto unit = static_cast<char16_t>(((byte(size - 3) & 0x0F) << 12) |
                                                ((byte(size - 2) & 0x3F) << 6) | bits);
        return WhiteSpace::IsWhiteSpace(unit);
    }
    return true;
}

}  // namespace

std::string_view WhiteSpace::Trim(std::string_view utf8) {
    // Most texts neither start nor end with white space, which their end bytes tell.
    if (utf8.empty() || (!MayStartSpace(utf8) && !MayEndSpace(utf8))) {
        return utf8;
    }
    size_t length = 0;
    while (!utf8.empty() && IsSpaceAt(utf8, 0, length)) {
        utf8.remove_prefix(length);
    }
    while (!utf8.empty()) {
        size_t start = utf8.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80 &&
               utf8.size() - start < 4) {
            --start;
        }
        if (!IsSpaceAt(utf8, start, length) || start + length != utf8.size()) {
            break;
        }
        utf8.remove_suffix(length);
    }
    return utf8;
}

}  // namespace zorvane
