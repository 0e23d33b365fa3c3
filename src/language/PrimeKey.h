#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zorvane {

// The key of pooled prime parts: the first places part indices in ascending order, the places
// left over 0, written as the numbers joined with ",". The prime table hashes its text keys by
// these numbers, so a lookup by the numbers themselves writes no text and hashes no bytes.
class PrimeKey {
  public:
    static constexpr size_t places = 18;
    // Room for the longest text: every place a signed 32-bit index and its comma.
    using Text = std::array<char, places * 12>;

    // Sorts the indices in place.
    explicit PrimeKey(std::span<int> indices);

    // The numbers of a text that is a key exactly as Write writes it; none for any other text.
    static std::optional<PrimeKey> Parse(std::string_view text);
    std::string_view Write(Text& text) const;
    size_t HashValue() const;
    bool operator==(const PrimeKey& other) const = default;

    // Hash and equality of a table of text keys that also finds a PrimeKey.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const;
        size_t operator()(const PrimeKey& key) const { return key.HashValue(); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
        bool operator()(std::string_view text, const PrimeKey& key) const;
    };

    // The order-free hash of a collection of parts: the sum of PartHash over them. A key's
    // PartsHash is that of its nonzero numbers, so a collection of at most `places` parts
    // whose key is in a table has the PartsHash of that table key.
    static uint64_t PartHash(int part);
    uint64_t PartsHash() const;

    // The PartsHash values of a table's keys as bits: a collection whose PartsHash finds no bit
    // has no key in the table, told without sorting its parts or making its key.
    class Filter {
      public:
        Filter() = default;
        // Of the keys of these texts; a text that is no key (Parse) adds nothing.
        template <typename Texts>
        static Filter Of(const Texts& texts) {
            std::vector<PrimeKey> keys;
            for (std::string_view text : texts) {
                if (std::optional<PrimeKey> key = Parse(text)) {
                    keys.push_back(*key);
                }
            }
            return Filter(keys);
        }
        // True when the table may hold the key of a collection of this many parts, zeros of
        // them 0, with this PartsHash; always for a filter of nothing. A collection of more
        // than `places` parts is told by its count alone: its key is cut to the places.
        bool MayContain(uint64_t partsHash, size_t parts, size_t zeros) const;

      private:
        explicit Filter(std::span<const PrimeKey> keys);
        size_t Bit(uint64_t partsHash) const;

        // 32 bits per key, so about one collection in 30 that names no key passes.
        std::vector<uint64_t> words;
        // The most nonzero numbers of a key.
        size_t mostParts = places;
    };

  private:
    PrimeKey() = default;

    std::array<int, places> numbers{};
};

}  // namespace zorvane
