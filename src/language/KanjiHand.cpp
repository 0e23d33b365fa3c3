/*
 * Builds, edits and prints an ordered list of kanji, and finds the kanji that its members form
 * together. Matching pools the prime parts of the members into one list of indices and looks that
 * up as a sorted key in KanjiControl's reverse table, so the order of the members does not affect
 * which key is used. The editing methods change Hand in place, while matching and the text methods
 * only read it. Most comparisons go by index, but removal uses Kanji's own equality and the match
 * test compares literals.
 */
#include "src/language/KanjiHand.h"

#include "engine/core/Utf.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/KanjiControl.h"
#include "src/language/ListUtility.h"

#include <algorithm>

namespace zorvane {

KanjiHand::KanjiHand(const std::vector<int>& indexArray) {
    Hand.reserve(indexArray.size());
    for (int index : indexArray) {
        Hand.emplace_back(index);
    }
}

KanjiHand::KanjiHand(std::string_view kanjiLiteralString) {
    // The text is tested one UTF-16 unit at a time, so a character stored as a surrogate pair is
    // seen as two separate units and never as one kanji.
    for (char16_t unit : engine::Utf::ToUtf16(kanjiLiteralString)) {
        if (JapaneseCharacter::isKanji(unit)) {
            Hand.emplace_back(engine::Utf::FromUnit(unit));
        }
    }
}

void KanjiHand::AddHand(const KanjiHand& kh) {
    Hand.insert(Hand.end(), kh.Hand.begin(), kh.Hand.end());
}

// Removes one copy at most. Equality here is operator==, not the index test of Contains, so
// Contains can be true for a kanji that this leaves in place.
void KanjiHand::RemoveKanji(const Kanji& k) {
    const auto found = std::find(Hand.begin(), Hand.end(), k);
    if (found != Hand.end()) {
        Hand.erase(found);
    }
}

void KanjiHand::Sort() {
    // The sorted copy replaces Hand as a whole, so iterators into the list taken before the call
    // are no longer valid.
    std::vector<Kanji> sorted = Hand;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Kanji& a, const Kanji& b) { return a.index < b.index; });
    Hand = std::move(sorted);
}

void KanjiHand::Shuffle() {
    ListUtility::Shuffle(Hand);
}

bool KanjiHand::Contains(const Kanji& kanji) const {
    return std::any_of(Hand.begin(), Hand.end(),
                       [&](const Kanji& member) { return member.index == kanji.index; });
}

// True for an empty hand: the lambda, and with it Hand.front(), is not run when there are no
// members.
bool KanjiHand::AreAllTheSame() const {
    return std::all_of(Hand.begin(), Hand.end(),
                       [&](const Kanji& member) { return member.index == Hand.front().index; });
}

std::optional<Kanji> KanjiHand::GetKanjiByHeisigIndex(int heisigIndex) const {
    for (const Kanji& member : Hand) {
        if (member.index == heisigIndex) {
            return member;
        }
    }
    return std::nullopt;
}

// Runs the full match on each call and compares literals, so a kanji with another index but the
// same literal counts as a match.
bool KanjiHand::IsInMatches(const Kanji& k) const {
    const std::vector<Kanji> matches = MatchToKanji();
    return std::any_of(matches.begin(), matches.end(),
                       [&](const Kanji& match) { return match.Literal() == k.Literal(); });
}

std::string KanjiHand::ToString(std::string_view delimiter, bool includeDefinition) const {
    std::string text;
    for (size_t i = 0; i < Hand.size(); ++i) {
        const Kanji& k = Hand[i];
        text += (i > 0 ? std::string(delimiter) : "") + k.Literal();
        // A standalone kanji gets its meaning in plain brackets, as in A (tree), and a component
        // gets it quoted inside them, as in A ("drop").
        if (includeDefinition) {
            const std::string meaning = k.GetFirstMeaning(false, false);
            text += k.IsStandalone() ? " (" + meaning + ")" : " (\"" + meaning + "\")";
        }
    }
    return text;
}

std::string KanjiHand::ToVerboseString() const {
    // Two members need their own form, because the loop below would give "A, and B".
    if (Hand.size() == 2) {
        return Hand[0].Literal() + " and " + Hand[1].Literal();
    }
    std::string text;
    for (size_t i = 0; i < Hand.size(); ++i) {
        // For three members the loop appends "A, ", then "B, ", then "and C"; a single member gets
        // neither comma nor "and".
        const bool last = i + 1 == Hand.size();
        text += (last && i > 0 ? "and " : "") + Hand[i].Literal() + (last ? "" : ", ");
    }
    return text;
}

// Despite sharing its name with the overload above, this joins the first meanings, not the
// literals.
std::string KanjiHand::ToVerboseString(std::string_view delimiter) const {
    std::string text;
    for (size_t i = 0; i < Hand.size(); ++i) {
        text += (i > 0 ? std::string(delimiter) : "") + Hand[i].GetFirstMeaning(false, false);
    }
    return text;
}

std::string KanjiHand::ToIndexList() const {
    std::string text;
    for (size_t i = 0; i < Hand.size(); ++i) {
        text += (i > 0 ? "," : "") + std::to_string(Hand[i].index);
    }
    return text;
}

std::vector<int> KanjiHand::ToListOfHI() const {
    std::vector<int> indices;
    indices.reserve(Hand.size());
    for (const Kanji& k : Hand) {
        indices.push_back(k.index);
    }
    return indices;
}

// Takes the indices by value because WritePrimeKey sorts them, which leaves the caller's order
// alone. The view has to be copied into a string before the local buffer goes out of scope.
std::string KanjiHand::PrimeKey(std::vector<int> indices) {
    PrimeKeyText text;
    return std::string(WritePrimeKey(indices, text));
}

std::string_view KanjiHand::WritePrimeKey(std::span<int> indices, PrimeKeyText& text) {
    // The namespace prefix is needed: inside this class PrimeKey alone names the static method,
    // not the type.
    return zorvane::PrimeKey(indices).Write(text);
}

const std::vector<int>* KanjiHand::FindByPrimes(std::span<int> indices) {
    return KanjiControl::reversePrimeDic.Find(zorvane::PrimeKey(indices));
}

bool KanjiHand::MayFindByPrimes(uint64_t partsHash, size_t parts, size_t zeros) {
    return KanjiControl::reversePrimeFilter.MayContain(partsHash, parts, zeros);
}

std::vector<Kanji> KanjiHand::MatchToKanji() const {
    if (Hand.empty()) {
        return {};
    }
    // A single member needs no lookup: it matches itself when standalone, and otherwise nothing.
    if (Hand.size() == 1) {
        return Hand.front().IsStandalone() ? Hand : std::vector<Kanji>();
    }
    // Only the indices of the pooled parts make the key; the cached hands stay untouched.
    std::vector<int> primes;
    for (const Kanji& member : Hand) {
        for (const Kanji& part : member.GetPrimeComponents()) {
            // Repeated parts are kept, so members with parts 3, 7 and 3 pool to 3, 7, 3.
            primes.push_back(part.index);
        }
    }
    const std::vector<int>* hits = FindByPrimes(primes);
    if (!hits) {
        return {};
    }
    std::vector<Kanji> standalone, components;
    for (int index : *hits) {
        // An index for which CreateKanji gives nothing is skipped. Hits of -4, 120 and 305 return
        // 120 and 305; the component -4 would be returned only if neither of those could be
        // created.
        if (std::optional<Kanji> k = KanjiControl::CreateKanji(index)) {
            (index > 0 ? standalone : components).push_back(std::move(*k));
        }
    }
    return standalone.empty() ? components : standalone;
}

}  // namespace zorvane
