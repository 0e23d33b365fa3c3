#pragma once

#include "src/language/Kanji.h"
#include "src/language/PrimeKey.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// An ordered collection of kanji (duplicates allowed): a group of blocks, the parts of a kanji,
// the kanji of a word. MatchToKanji tells which kanji its members make up together.
class KanjiHand {
  public:
    static constexpr int primeKeyPlaces = static_cast<int>(zorvane::PrimeKey::places);

    KanjiHand() = default;
    explicit KanjiHand(const Kanji& kanji) : Hand{kanji} {}
    explicit KanjiHand(std::vector<Kanji> kanjiList) : Hand(std::move(kanjiList)) {}
    explicit KanjiHand(const std::vector<int>& indexArray);
    // A Kanji for every unit of the text classed as kanji, in text order.
    explicit KanjiHand(std::string_view kanjiLiteralString);

    auto begin() const { return Hand.begin(); }
    auto end() const { return Hand.end(); }
    std::vector<Kanji>& GetKanjiList() { return Hand; }
    const std::vector<Kanji>& GetKanjiList() const { return Hand; }
    int Size() const { return static_cast<int>(Hand.size()); }
    const Kanji& GetKanji(int index) const { return Hand[static_cast<size_t>(index)]; }

    void AddKanji(const Kanji& k) { Hand.push_back(k); }
    void AddHand(const KanjiHand& kh);
    // The first member equal to k (an empty record equals nothing, so it is never removed).
    void RemoveKanji(const Kanji& k);
    // Stable, ascending by index.
    void Sort();
    void Shuffle();

    // By plain index, so an empty record matches an empty record.
    bool Contains(const Kanji& kanji) const;
    bool Contains(std::string_view literal) const { return Contains(Kanji(literal)); }
    bool Contains(const char* literal) const { return Contains(Kanji(literal)); }
    bool Contains(int index) const { return Contains(Kanji(index)); }
    bool AreAllTheSame() const;
    std::optional<Kanji> GetKanjiByHeisigIndex(int heisigIndex) const;
    bool IsInMatches(const Kanji& k) const;

    std::string ToString(std::string_view delimiter, bool includeDefinition) const;
    // "A", "A and B", "A, B, and C".
    std::string ToVerboseString() const;
    std::string ToVerboseString(std::string_view delimiter) const;
    std::string ToIndexList() const;
    std::vector<int> ToListOfHI() const;

    // The kanji whose decomposition is the pooled prime parts of the members: the standalone
    // ones filed under that key, else the components.
    std::vector<Kanji> MatchToKanji() const;
    // The 18-place key of ascending indices padded with "0" (cut to the first 18).
    static std::string PrimeKey(std::vector<int> indices);
    using PrimeKeyText = zorvane::PrimeKey::Text;
    // PrimeKey written into text, sorting indices in place; no allocation.
    static std::string_view WritePrimeKey(std::span<int> indices, PrimeKeyText& text);
    // The indices filed under the prime key of these indices (sorted in place), if any.
    static const std::vector<int>* FindByPrimes(std::span<int> indices);
    // False when FindByPrimes surely finds nothing for parts of this PrimeKey::PartsHash and
    // count, zeros of them 0 (PrimeKey::Filter); true when it may find indices.
    static bool MayFindByPrimes(uint64_t partsHash, size_t parts, size_t zeros);

    std::vector<Kanji> Hand;
};

}  // namespace zorvane
