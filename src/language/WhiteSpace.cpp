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

// Whether a white space read as below can start with this byte: ASCII white space, a lead
// byte whose two-byte reading can give 0x09-0x0D, 0x20, 0x85 or 0xA0, the three-byte leads of
// U+0000-U+3FFF and the four-byte leads of the basic plane.
bool MayStartSpace(unsigned char byte) {
    switch (byte) {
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
        case 0xE0:
        case 0xE1:
        case 0xE2:
        case 0xE3:
        case 0xF0:
        case 0xF8:
            return true;
        default:
            return false;
    }
}

// Whether a white space can end with this byte: ASCII white space, or a continuation byte
// whose six bits end one.
bool MayEndSpace(unsigned char byte) {
    if (byte < 0x80) {
        return (byte >= 0x09 && byte <= 0x0D) || byte == 0x20;
    }
    const unsigned bits = byte & 0x3F;
    return byte < 0xC0 && (bits <= 0x0D || bits == 0x1F || bits == 0x20 || bits == 0x28 ||
                           bits == 0x29 || bits == 0x2F);
}

}  // namespace

std::string_view WhiteSpace::Trim(std::string_view utf8) {
    // Most texts neither start nor end with white space, which their end bytes tell.
    if (utf8.empty() || (!MayStartSpace(static_cast<unsigned char>(utf8.front())) &&
                         !MayEndSpace(static_cast<unsigned char>(utf8.back())))) {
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
