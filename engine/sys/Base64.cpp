/*
 * Converts between bytes and Base64 text, three bytes to four characters, through a 24-bit group.
 * Encode takes its digits from the alphabet; Decode uses the reverse table built from that same
 * alphabet at compile time. Decode gives nullopt at the first fault, never a partial result.
 */
#include "engine/sys/Base64.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;
constexpr int8_t kPad = -2;
constexpr int8_t kSpace = -3;

// Digits map to 0..63 and the other classes to negative codes, so one lookup classifies a
// character. Indexes go through uint8_t because a plain char may be negative.
constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kInvalid);
    for (size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    }
    table['='] = kPad;
    for (char c : {' ', '\t', '\r', '\n'}) {
        table[static_cast<uint8_t>(c)] = kSpace;
    }
    return table;
}

constexpr std::array<int8_t, 256> kTable = MakeTable();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (count > 1) {
            group |= uint32_t{bytes[i + 1]} << 8;
        }
        if (count > 2) {
            group |= bytes[i + 2];
        }
        for (size_t k = 0; k < 4; ++k) {
            // A group of count bytes yields count + 1 digits, the rest is "=". The single byte
            // 0x4D makes the group 0x4D0000, whose digits are 19 and 16: "TQ==".
            text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return text;
}

// Lenient where senders differ: white space is skipped anywhere, bits beyond the last whole
// byte are ignored, and "=" may only close the final group (one or two of them).
std::optional<Bytes> Base64::Decode(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    size_t digits = 0;
    size_t pads = 0;
    for (char c : text) {
        const int8_t value = kTable[static_cast<uint8_t>(c)];
        if (value == kSpace) {
            continue;
        }
        if (value == kInvalid) {
            return std::nullopt;
        }
        if (value == kPad) {
            // digits is back at 0 after a full group, so "TWFu=" is refused here, as is a third
            // "=" in "TQ===".
            if (digits < 2 || digits + ++pads > 4) {
                return std::nullopt;
            }
            continue;
        }
        if (pads > 0) {
            return std::nullopt;  // a digit after padding
        }
        group = group << 6 | static_cast<uint32_t>(value);
        if (++digits == 4) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
            digits = 0;
        }
    }
    if (pads == 0) {
        // Without padding the text must end on a group boundary; unpadded "TQ" is refused.
        return digits == 0 ? std::optional<Bytes>(std::move(bytes)) : std::nullopt;
    }
    if (digits + pads != 4) {
        return std::nullopt;
    }
    // Moves the digits to where a full group would have them: "TQ==" holds 0x4D0, and shifting by
    // 12 gives 0x4D0000, whose top byte is 0x4D.
    group <<= 6 * pads;
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    if (digits == 3) {
        bytes.push_back(static_cast<uint8_t>(group >> 8));
    }
    return bytes;
}

}  // namespace engine
