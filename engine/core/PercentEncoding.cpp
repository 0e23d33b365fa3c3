/*
 * Escapes text one byte at a time, so a multi-byte UTF-8 character becomes several %XX groups.
 */
#include "engine/core/PercentEncoding.h"

namespace engine {
namespace {

// Locale-free: a byte of UTF-8 text is never a letter here.
bool IsAsciiAlphanumeric(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string PercentEncoding::Encode(std::string_view text, std::string_view kept,
                                    bool spaceAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // `kept` is tested before the space rule, so a space listed there stays a space even with
        // spaceAsPlus.
        if (IsAsciiAlphanumeric(byte) || kept.find(c) != std::string_view::npos) {
            out += c;
        } else if (spaceAsPlus && c == ' ') {
            out += '+';
        } else {
            // The high four bits give the first digit, the low four the second: byte 0xE9 splits
            // into 14 and 9, "%E9".
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace engine
