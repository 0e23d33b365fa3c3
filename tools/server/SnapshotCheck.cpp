/*
 * Checks that a saved game has the expected shape and extracts its total score. TotalScore
 * decrypts the payload, decodes the Base64 text inside and passes the bytes to a SnapshotWalk,
 * which reads them once from front to back. Node reads one value and Members the contents of an
 * array or object, calling each other down the tree while Mark keeps the findings up to date. A
 * failure at any stage ends as nullopt.
 */
#include "tools/server/SnapshotCheck.h"

#include "engine/sys/Base64.h"
#include "src/language/AES.h"

#include <string>

namespace zorvane::server {
namespace {

enum Tag : uint8_t { kArray = 1, kObject, kText, kInt, kDouble, kBool, kFloat };

// One pass over the binary form; remembers the shape it must find on the way.
class SnapshotWalk {
  public:
    explicit SnapshotWalk(std::span<const uint8_t> bytes) : bytes(bytes) {}

    // The root must use up every byte, so trailing data is refused. A sound snapshot without an
    // integer totalScore also gives nullopt, as `score` is then unset.
    std::optional<int32_t> Score() {
        if (!Node(0, Place::Root) || position != bytes.size() || !hasData ||
            sections != kAllSections) {
            return std::nullopt;
        }
        return score;
    }

  private:
    // Tracks only the path data, then int; the same names elsewhere in the tree fall under Other
    // and count for nothing.
    enum class Place { Root, Data, Int, Other };
    static constexpr int kAllSections = 7;

    // `position` never passes the end, so the subtraction cannot wrap, whereas position + count
    // could. Callers read the bytes just behind the new position.
    bool Take(size_t count) {
        if (count > bytes.size() - position) {
            return false;
        }
        position += count;
        return true;
    }
    std::optional<int32_t> Int32() {
        if (!Take(4)) {
            return std::nullopt;
        }
        // Lowest byte first: 10 01 00 00 in hex is 16 + 256 = 272.
        uint32_t bits = 0;
        for (size_t i = 0; i < 4; ++i) {
            bits |= static_cast<uint32_t>(bytes[position - 4 + i]) << (8 * i);
        }
        return static_cast<int32_t>(bits);
    }
    std::optional<std::string_view> String() {
        // The length comes in groups of 7 bits, lowest first, the high bit meaning that more
        // follow: AC 02 in hex is 44 + 256 = 300. Five bytes at most are read. The view points
        // into `bytes`.
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28 || !Take(1)) {
                return std::nullopt;
            }
            const uint8_t byte = bytes[position - 1];
            length |= static_cast<uint32_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) {
                break;
            }
        }
        if (!Take(length)) {
            return std::nullopt;
        }
        return std::string_view(reinterpret_cast<const char*>(bytes.data() + position - length),
                                length);
    }
    static Place Child(Place place, std::string_view key) {
        if (place == Place::Root && key == "data") {
            return Place::Data;
        }
        if (place == Place::Data && key == "int") {
            return Place::Int;
        }
        return Place::Other;
    }
    // A repeated member replaces the earlier one, as the game's reader keeps the last.
    void Mark(Place place, std::string_view key, uint8_t tag) {
        if (place == Place::Root && key == "data") {
            hasData = tag == kObject;
            sections = 0;
            score.reset();
        } else if (place == Place::Data) {
            const int bit = key == "int" ? 1 : key == "string" ? 2 : key == "float" ? 4 : 0;
            // The bits are int 1, string 2 and float 4, together 7. If "int" comes again as text,
            // its bit is cleared and the score goes with it; any other key has bit 0 and changes
            // nothing.
            sections = (sections & ~bit) | (tag == kObject ? bit : 0);
            if (bit == 1) {
                score.reset();
            }
        } else if (place == Place::Int && key == "totalScore") {
            score.reset();
        }
    }
    // `place` is where this value's own members would sit, `parent` where the value itself sits.
    bool Node(size_t depth, Place place, std::string_view key = {}, Place parent = Place::Other) {
        if (!Take(1)) {
            return false;
        }
        const uint8_t tag = bytes[position - 1];
        // Must run before the value is read: it clears what an earlier member of that name left,
        // and the reading below then fills it in again.
        Mark(parent, key, tag);
        switch (tag) {
            case kArray:
            case kObject:
                return Members(depth, place, tag == kObject);
            case kText:
                return String().has_value();
            case kInt: {
                const auto value = Int32();
                if (value && parent == Place::Int && key == "totalScore") {
                    score = *value;
                }
                return value.has_value();
            }
            case kDouble:
                return Take(8);
            case kBool:
                return Take(1);
            case kFloat:
                return Take(4);
            default:
                return false;
        }
    }
    bool Members(size_t depth, Place place, bool named) {
        const auto count = Int32();
        // The depth limit bounds the recursion, and even an empty container at the limit is
        // refused.
        if (!count || *count < 0 || *count > SnapshotCheck::maxMembers ||
            depth + 1 >= SnapshotCheck::maxDepth) {
            return false;
        }
        for (int32_t i = 0; i < *count; ++i) {
            std::string_view key;
            if (named) {
                const auto name = String();
                if (!name) {
                    return false;
                }
                key = *name;
            }
            // Array elements have no names, so nothing inside an array can pass for a section or
            // the score.
            if (!Node(depth + 1, named ? Child(place, key) : Place::Other, key,
                      named ? place : Place::Other)) {
                return false;
            }
        }
        return true;
    }

    std::span<const uint8_t> bytes;
    size_t position = 0;
    bool hasData = false;
    int sections = 0;
    std::optional<int32_t> score;
};

}  // namespace

std::optional<int32_t> SnapshotCheck::TotalScoreOfBinary(std::span<const uint8_t> bytes) {
    return SnapshotWalk(bytes).Score();
}

std::optional<int32_t> SnapshotCheck::TotalScore(std::string_view payload,
                                                 std::string_view password) {
    const CipherResult plain = AES::Decrypt(payload, password);
    if (!plain.ok) {
        return std::nullopt;
    }
    const auto binary = engine::Base64::Decode(plain.text);
    return binary ? TotalScoreOfBinary(*binary) : std::nullopt;
}

}  // namespace zorvane::server
