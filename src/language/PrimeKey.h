#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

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

  private:
    PrimeKey() = default;

    std::array<int, places> numbers{};
};

}  // namespace zorvane
