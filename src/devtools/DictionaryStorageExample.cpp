/*
 * Turns a string map into one block of bytes and back, and stores that block as a file. Encode and
 * Decode mirror each other and do all the format work, while Write and Read only add the file
 * access. Decode checks each length before it copies, and gives its reason through the error
 * argument.
 */
#include "src/devtools/DictionaryStorageExample.h"

#include "engine/store/AtomicFile.h"

#include <fmt/format.h>

#include <cstdint>

namespace zorvane {

namespace {

void PutLength(std::string& out, size_t length) {
    // Each byte carries seven bits, and its top bit says that more follow. 300 becomes 0xAC 0x02:
    // the low bits 44 with the top bit set, then 300 >> 7 = 2. A length of 0 still takes one byte.
    while (length >= 0x80) {
        out += static_cast<char>(0x80 | (length & 0x7F));
        length >>= 7;
    }
    out += static_cast<char>(length);
}

// A length-prefixed string from `at`, moving past it; none when the bytes end first.
std::optional<std::string> TakeString(std::string_view bytes, size_t& at) {
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0 to 28 allow five bytes, so a sixth is refused. Five groups make up to 35 bits,
        // which is why the length is held in 64.
        if (at >= bytes.size() || shift > 28) {
            return std::nullopt;
        }
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        length |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) {
            break;
        }
    }
    // Comparing with the bytes left, rather than adding the length to the position, cannot
    // overflow; the position is never past the end here.
    if (length > bytes.size() - at) {
        return std::nullopt;
    }
    std::string text(bytes.substr(at, length));
    at += length;
    return text;
}

}  // namespace

std::string DictionaryStorageExample::Encode(const Dictionary& dictionary) {
    std::string out;
    const auto count = static_cast<uint32_t>(dictionary.size());
    // Shifting out the bytes gives the same file whatever the byte order of the machine.
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((count >> shift) & 0xFF);
    }
    for (const auto& [key, value] : dictionary) {
        PutLength(out, key.size());
        out += key;
        PutLength(out, value.size());
        out += value;
    }
    return out;
}

std::optional<DictionaryStorageExample::Dictionary> DictionaryStorageExample::Decode(
    std::string_view bytes, std::string& error) {
    if (bytes.size() < 4) {
        error = "shorter than its count";
        return std::nullopt;
    }
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) {
        raw |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[static_cast<size_t>(i)]))
               << (8 * i);
    }
    // The count is read as signed: a negative one passes the check below and skips the loop, which
    // gives an empty map.
    const auto count = static_cast<int32_t>(raw);
    Dictionary dictionary;
    // Each entry takes at least two bytes, so a larger count cannot be what the file holds.
    if (count > 0 && static_cast<uint64_t>(count) * 2 > bytes.size() - 4) {
        error = fmt::format("a count of {} entries in {} bytes", count, bytes.size());
        return std::nullopt;
    }
    size_t at = 4;
    for (int32_t i = 0; i < count; ++i) {
        std::optional<std::string> key = TakeString(bytes, at);
        // The value is not read after a failed key, so the one test below covers both.
        std::optional<std::string> value = key ? TakeString(bytes, at) : std::nullopt;
        if (!value) {
            error = fmt::format("entry {} runs past the end", i);
            return std::nullopt;
        }
        // A file written from this map comes in key order, so the hint is mostly right.
        dictionary.insert_or_assign(dictionary.end(), std::move(*key), std::move(*value));
    }
    // Bytes after the last entry are ignored, and of a repeated key the last value stays.
    return dictionary;
}

bool DictionaryStorageExample::Write(const Dictionary& dictionary,
                                     const std::filesystem::path& file) {
    return engine::AtomicFile::Write(file, Encode(dictionary));
}

std::optional<DictionaryStorageExample::Dictionary> DictionaryStorageExample::Read(
    const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> bytes = engine::AtomicFile::Read(file);
    if (!bytes) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return Decode(*bytes, error);
}

DictionaryStorageExample::Dictionary DictionaryStorageExample::TimingMap(int count) {
    Dictionary dictionary;
    for (int i = 0; i < count; ++i) {
        const std::string key = std::to_string(i);
        // Keys sort as text, "10" before "2", so the end is only a hint and the map still finds
        // the right place.
        dictionary.emplace_hint(dictionary.end(), key, key + key);
    }
    return dictionary;
}

}  // namespace zorvane
