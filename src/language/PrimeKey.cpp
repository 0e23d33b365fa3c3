/*
 * Turns a collection of part numbers into one row of 18 numbers and gives that row a text form, a
 * hash and a comparison with text that agree with one another. A table of text keys can then be
 * searched with the numbers alone, since Hash and Equal treat a text and the row it spells as the
 * same key. Filter goes in front of such a search: it is built once from a table's keys, then
 * asked with a PartsHash and two counts.
 */
#include "src/language/PrimeKey.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>

namespace zorvane {

PrimeKey::PrimeKey(std::span<int> indices) {
    // Equal ints cannot be told apart, so an unstable sort gives the stable order.
    if (!std::is_sorted(indices.begin(), indices.end())) {
        std::sort(indices.begin(), indices.end());
    }
    // With fewer than 18 parts the places behind them keep their 0, so 5 and 3 become 3,5,0 and
    // on; with more, the largest are dropped.
    std::copy_n(indices.begin(), std::min(indices.size(), places), numbers.begin());
}

std::optional<PrimeKey> PrimeKey::Parse(std::string_view text) {
    PrimeKey key;
    const char* at = text.data();
    const char* const end = at + text.size();
    for (size_t place = 0; place < places; ++place) {
        if (place > 0 && (at == end || *at++ != ',')) {
            return std::nullopt;
        }
        const auto [next, error] = std::from_chars(at, end, key.numbers[place]);
        if (error != std::errc()) {
            return std::nullopt;
        }
        at = next;
    }
    // Only the text Write gives back ("07" or "-0" name no key of numbers).
    Text written;
    if (at != end || key.Write(written) != text) {
        return std::nullopt;
    }
    return key;
}

std::string_view PrimeKey::Write(Text& text) const {
    char* const first = text.data();
    char* at = first;
    for (size_t place = 0; place < places; ++place) {
        if (place > 0) {
            *at++ = ',';
        }
        // The longest number, -2147483648, takes 11 characters, so 18 numbers and 17 commas need
        // 215 of the 216 and to_chars cannot run out of room.
        at = std::to_chars(at, first + text.size(), numbers[place]).ptr;
    }
    return {first, static_cast<size_t>(at - first)};
}

size_t PrimeKey::HashValue() const {
    // A multiplier per place: the products are independent, so they run side by side.
    static constexpr std::array<uint64_t, places> multipliers = [] {
        std::array<uint64_t, places> values{};
        uint64_t value = 0x9E3779B97F4A7C15ull;
        for (uint64_t& m : values) {
            value = value * 6364136223846793005ull + 1442695040888963407ull;
            m = value | 1;
        }
        return values;
    }();
    uint64_t hash = 0;
    for (size_t place = 0; place < places; ++place) {
        hash += static_cast<uint64_t>(static_cast<uint32_t>(numbers[place]) + place) *
                multipliers[place];
    }
    return static_cast<size_t>(hash ^ (hash >> 31));
}

size_t PrimeKey::Hash::operator()(std::string_view text) const {
    const std::optional<PrimeKey> key = Parse(text);
    // A text key must get the hash of its numbers, or a lookup by PrimeKey would miss it. Any
    // other text equals no PrimeKey, so its byte hash needs to match nothing.
    return key ? key->HashValue() : std::hash<std::string_view>()(text);
}

bool PrimeKey::Equal::operator()(std::string_view text, const PrimeKey& key) const {
    // Place by place, so a different key is told at its first different number.
    std::array<char, 12> number;
    for (size_t place = 0; place < places; ++place) {
        if (place > 0) {
            // Also catches a number that only begins alike: for text "12,..." and a key starting
            // with 1 the prefix matches, then "2" stands where the comma must be.
            if (text.empty() || text.front() != ',') {
                return false;
            }
            text.remove_prefix(1);
        }
        const char* end =
            std::to_chars(number.data(), number.data() + number.size(), key.numbers[place]).ptr;
        const std::string_view written(number.data(), static_cast<size_t>(end - number.data()));
        if (!text.starts_with(written)) {
            return false;
        }
        text.remove_prefix(written.size());
    }
    return text.empty();
}

uint64_t PrimeKey::PartHash(int part) {
    if (part == 0) {
        return 0;
    }
    // splitmix64's finaliser: parts that differ in any bit give unrelated hashes.
    uint64_t x = static_cast<uint64_t>(static_cast<uint32_t>(part)) + 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t PrimeKey::PartsHash() const {
    uint64_t hash = 0;
    for (int number : numbers) {
        hash += PartHash(number);
    }
    return hash;
}

PrimeKey::Filter::Filter(std::span<const PrimeKey> keys) {
    size_t bits = 64;
    // Doubling keeps the bit count a power of two, which the mask in Bit needs: 3 keys ask for 96
    // bits and get 128.
    while (bits < keys.size() * 32) {
        bits *= 2;
    }
    words.assign(bits / 64, 0);
    mostParts = 0;
    for (const PrimeKey& key : keys) {
        const size_t bit = Bit(key.PartsHash());
        words[bit / 64] |= uint64_t{1} << (bit % 64);
        mostParts = std::max(
            mostParts, static_cast<size_t>(std::count_if(key.numbers.begin(), key.numbers.end(),
                                                         [](int number) { return number != 0; })));
    }
}

size_t PrimeKey::Filter::Bit(uint64_t partsHash) const {
    return static_cast<size_t>(partsHash >> 32) & (words.size() * 64 - 1);
}

bool PrimeKey::Filter::MayContain(uint64_t partsHash, size_t parts, size_t zeros) const {
    if (words.empty()) {
        return true;
    }
    // The key keeps the first places of the sorted parts: at least this many of them nonzero.
    const size_t kept = std::min(parts, places);
    // 20 parts with 3 zeros keep 18, at least 15 of them nonzero, so a table whose fullest key has
    // 14 is ruled out. The inner min stops the subtraction from wrapping when zeros exceed kept.
    if (kept - std::min(kept, zeros) > mostParts) {
        return false;
    }
    // The sum still counts the parts that the key cuts off, so its bit would say nothing about the
    // key.
    if (parts > places) {
        return true;
    }
    const size_t bit = Bit(partsHash);
    return (words[bit / 64] >> (bit % 64) & 1) != 0;
}

}  // namespace zorvane
