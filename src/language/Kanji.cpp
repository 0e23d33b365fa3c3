/*
 * Fills kanji records from KanjiControl's data, splits them into their parts and writes the texts
 * shown for them. A record names its parts by index in two rows, prime and deal, and KanjiControl
 * turns those indices into records. Prime parts and both part counts are cached in KanjiControl by
 * index, so records with the same index share them. The equations are built on the deal parts, and
 * the word queries go to JapaneseWordControl, whose dictionaries have to be installed first.
 */
#include "src/language/Kanji.h"

#include "engine/core/Utf.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/Format.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"
#include "src/language/LocalizationController.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>

namespace zorvane {
namespace {

// Drops the breaks without putting a blank in their place, so words parted only by a line break
// run together.
std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n') {
            out += c;
        }
    }
    return out;
}

// The part before the first ";", without CR and LF.
std::string FirstOf(std::string_view meanings) {
    // Without a ';' find returns npos, and substr then takes the whole text.
    return WithoutLineBreaks(meanings.substr(0, meanings.find(';')));
}

// Arabic is shaped for the screen only; text meant to be spoken stays as it is.
std::string ShapedForDisplay(std::string text, bool isSpoken) {
    return !isSpoken && LocalizationController::IsArabic() ? ArabicTextFixer::Fix(text, true)
                                                           : text;
}

// Keeps empty items: "a,,b" gives three, and an empty text gives one. The items are views, so the
// text has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        items.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return items;
        }
        start = end + 1;
    }
}

std::string Quoted(std::string_view meaning, bool quote) {
    return quote ? "\"" + std::string(meaning) + "\"" : std::string(meaning);
}

}  // namespace

// An index KanjiControl can't make a record for leaves the members at their defaults, as CopyFrom
// then does nothing.
Kanji::Kanji(int kanjiIndex) {
    CopyFrom(KanjiControl::CreateKanji(kanjiIndex));
}

Kanji::Kanji(std::string_view kanjiLiteral) {
    CopyFrom(KanjiControl::CreateKanji(kanjiLiteral));
}

// The literal and the prime flag are both in column 1 of their rows; a row too short gives an
// empty literal or a kanji that isn't prime, and so does a flag that can't be read. isprime reads
// the member primeData, as primeRow has been moved from, so primeData has to be declared before it
// in the class.
Kanji::Kanji(int kanjiIndex, const Row& literalRow, Row primeRow, Row dealRow, int edictId,
             std::string dicReading, std::string dicMeaning, std::string dicMeaning_EN, int kGrade,
             int kStrokeCount, int kFreq, int kJlpt, std::string kEmoji)
    : index(kanjiIndex),
      literal(literalRow.size() > 1 ? WhiteSpace::Trim(literalRow[1]) : std::string_view()),
      primeData(std::move(primeRow)),
      dealData(std::move(dealRow)),
      id(edictId),
      isprime(primeData.size() > 1 && Format::ParseInt(primeData[1]).value_or(0) != 0),
      isstandalone(kanjiIndex > 0),
      reading(std::move(dicReading)),
      meaning(std::move(dicMeaning)),
      meaning_EN(std::move(dicMeaning_EN)),
      grade(kGrade),
      strokeCount(kStrokeCount),
      frequency(kFreq),
      jlpt(kJlpt),
      emoji(std::move(kEmoji)) {}

void Kanji::CopyFrom(const std::optional<Kanji>& built) {
    if (built) {
        *this = *built;
    }
}

// Only kanji with a positive index use their id: index 5 with id 1234 gives 1234, while index -7
// gives -7.
int Kanji::GetIndex2ID() const {
    return index > 0 ? id : index;
}

KanjiHand Kanji::GetComponents(const Row& componentData) const {
    // A prime is its own single part, whatever its row says. GetKanjiContainingThisKanji has to
    // allow for this.
    if (isprime) {
        return KanjiHand(*this);
    }
    KanjiHand hand;
    for (size_t column = 2; column < componentData.size(); ++column) {
        // Blank, unreadable and 0 columns are all skipped, but negative indices are parts too:
        // columns "12", "" and "-3" give the parts 12 and -3.
        const int part = Format::ParseInt(componentData[column]).value_or(0);
        if (part == 0) {
            continue;
        }
        // An index KanjiControl has no record for is left out, so a hand can be smaller than its
        // row.
        if (std::optional<Kanji> kanji = KanjiControl::CreateKanji(part)) {
            hand.AddKanji(*kanji);
        }
    }
    return hand;
}

// The cache is keyed by index alone, so the first record asked decides the parts for all records
// with that index. The reference points into KanjiControl's cache, not into this record.
const KanjiHand& Kanji::GetPrimeComponents() const {
    auto& cache = KanjiControl::primeComponentCache;
    if (index == 0) {  // an empty record has no parts and is never a key
        static const KanjiHand none;
        return none;
    }
    auto found = cache.find(index);
    if (found == cache.end()) {
        found = cache.emplace(index, GetComponents(primeData)).first;
        // Stored together with the hand, so GetPrimeComponentCount can answer without it.
        KanjiControl::numPrimeComponentCache[index] = found->second.Size();
    }
    return found->second;
}

int Kanji::GetPrimeComponentCount() const {
    if (const auto found = KanjiControl::numPrimeComponentCache.find(index);
        found != KanjiControl::numPrimeComponentCache.end()) {
        return found->second;
    }
    return GetPrimeComponents().Size();
}

// Builds a new hand at each call and doesn't read dealComponentCache.
KanjiHand Kanji::GetDealComponents() const {
    return GetComponents(dealData);
}

int Kanji::GetDealComponentCount() const {
    if (index == 0) {
        return 0;
    }
    auto& counts = KanjiControl::numDealComponentCache;
    if (const auto found = counts.find(index); found != counts.end()) {
        return found->second;
    }
    // emplace leaves a hand already filed under the index in place, and the count is then taken
    // from that one.
    const KanjiHand& hand =
        KanjiControl::dealComponentCache.emplace(index, GetDealComponents()).first->second;
    return counts[index] = hand.Size();
}

bool Kanji::ContainsDealComponent(const Kanji& dealKanji) const {
    return GetDealComponents().Contains(dealKanji.index);
}

bool Kanji::ContainsPrimeComponent(const Kanji& primeKanji) const {
    const KanjiHand& parts = GetPrimeComponents();
    return std::any_of(parts.begin(), parts.end(),
                       [&](const Kanji& part) { return part.index == primeKanji.index; });
}

bool Kanji::ContainedInDealOrPrimeComponents(const Kanji& kanji) const {
    // A kanji counts as contained in itself, and that cheap test comes before the ones that build
    // parts.
    return kanji.index == index || ContainsDealComponent(kanji) || ContainsPrimeComponent(kanji);
}

// Compares the parts with their multiplicity. Parts 1, 1, 2 contain 1, 2 but not 1, 1, 1. A kanji
// without parts is contained in any other.
bool Kanji::ContainsAllComponents(const Kanji& k) const {
    std::vector<int> left = GetPrimeComponents().ToListOfHI();
    for (const Kanji& part : k.GetPrimeComponents()) {
        const auto found = std::find(left.begin(), left.end(), part.index);
        if (found == left.end()) {
            return false;
        }
        // Each part answers for one part of k only; without the erase a single 1 would match any
        // number of them.
        left.erase(found);
    }
    return true;
}

std::optional<std::string> Kanji::GetReading(ReadingReturnType returnType,
                                             ReadingAmountType amountType,
                                             ReadingKanaType kanaType) const {
    // Null means the kanji has no reading to ask for, which differs from the empty string returned
    // when no reading passes the filter.
    if (index <= 0) {
        return std::nullopt;
    }
    const std::string all = WithoutLineBreaks(reading);
    // With nothing to filter or cut, the list goes out with its own spacing; the loop below would
    // join the items anew with ", ".
    if (returnType == ReadingReturnType::ROMAJI_AND_KANA &&
        amountType == ReadingAmountType::ALL_READINGS && kanaType == ReadingKanaType::DEFAULT) {
        return all;
    }
    std::string result;
    for (std::string_view rawItem : Split(all, ',')) {
        const std::string_view item = WhiteSpace::Trim(rawItem);
        const char16_t first = engine::Utf::FirstUnit(item);
        // The first character tells the kinds apart: on readings start with katakana, kun readings
        // with hiragana.
        if ((kanaType == ReadingKanaType::ON_YOMI_KATAKANA &&
             !JapaneseCharacter::isKatakana(first)) ||
            (kanaType == ReadingKanaType::KUN_YOMI_HIRAGANA &&
             !JapaneseCharacter::isHiragana(first))) {
            continue;
        }
        // The first blank parts kana from romaji: "ニチ (nichi)" keeps ニチ for KANA and nichi for
        // ROMAJI. An item without a blank is all kana and gives an empty romaji.
        const size_t blank = item.find(' ');
        std::string kept;
        if (returnType == ReadingReturnType::KANA) {
            kept = item.substr(0, blank);
        } else if (returnType == ReadingReturnType::ROMAJI) {
            if (blank != std::string_view::npos) {
                for (char c : item.substr(blank + 1)) {
                    if (c != '(' && c != ')') {
                        kept += c;
                    }
                }
            }
        } else {
            kept = item;
        }
        // Comes after the filter, so this is the first reading of the wanted kind: from "ニチ
        // (nichi), ひ (hi)" a kun request takes ひ.
        if (amountType == ReadingAmountType::FIRST_READING) {
            return kept;
        }
        result += result.empty() ? kept : ", " + kept;
    }
    return result;
}

// Takes the second word between blanks and drops its commas, but not its parentheses: "ニチ (nichi),
// ひ (hi)" gives "(nichi)". Fewer than two words give an empty string.
std::string Kanji::GetFirstRomajiReading(std::string_view inputString) {
    std::vector<std::string_view> words = Split(inputString, ' ');
    if (words.size() < 2) {
        return "";
    }
    std::string out;
    for (char c : words[1]) {
        if (c != ',') {
            out += c;
        }
    }
    return out;
}

std::string Kanji::GetMeaning(bool isSpoken) const {
    return ShapedForDisplay(meaning, isSpoken);
}

std::string Kanji::GetFirstMeaning(bool isSpoken, bool) const {
    // The first meaning is cut out before shaping, so the ';' is looked for in the plain text.
    return ShapedForDisplay(FirstOf(meaning), isSpoken);
}

std::string Kanji::GetFirstMeaning_EN() const {
    return FirstOf(meaning_EN);
}

// Writes, for example, 明(bright) = 日(sun) + 月(moon), or only the part after the equals sign
// without the left side. A prime has nothing to split into, so it gives its head alone if either
// flag is set, else an empty string. Meanings of kanji that can't stand alone are put in quotes.
std::string Kanji::Equation(bool includeLeftSide, bool includeOriginalIfPrime,
                            const MeaningOf& meaningOf) const {
    const auto part = [&](const Kanji& k, bool quote) {
        return k.Literal() + "(" + Quoted(meaningOf(k), quote) + ")";
    };
    const std::string head = part(*this, !isstandalone);
    if (isprime) {
        return includeLeftSide || includeOriginalIfPrime ? head : "";
    }
    std::string result = includeLeftSide ? head + " = " : "";
    bool first = true;
    for (const Kanji& k : GetDealComponents()) {
        result += (first ? "" : " + ") + part(k, k.index <= 0);
        first = false;
    }
    return result;
}

std::string Kanji::GetKanjiEquation(bool includeLeftSide, bool includeOriginalIfPrime,
                                    bool useAllMeanings) const {
    // Passing false for isSpoken asks for display text, so Arabic meanings come out shaped.
    return Equation(includeLeftSide, includeOriginalIfPrime, [useAllMeanings](const Kanji& k) {
        return useAllMeanings ? k.GetMeaning(false) : k.GetFirstMeaning(false, false);
    });
}

std::string Kanji::GetKanjiEquation_EN(bool includeLeftSide, bool includeOriginalIfPrime,
                                       bool useAllMeanings) const {
    return Equation(includeLeftSide, includeOriginalIfPrime, [useAllMeanings](const Kanji& k) {
        return useAllMeanings ? k.GetMeaning_EN() : k.GetFirstMeaning_EN();
    });
}

// Gives the equation as a list of typed pieces, always with first English meanings and the left
// side. 明 with two parts makes 8 pieces: two for itself, "=", two for 日, "+" and two for 月. A
// prime stops after its own two.
std::vector<KanjiEquationObject> Kanji::GetKanjiEquationParts() const {
    const auto kind = [](const Kanji& k) {
        return static_cast<int>(k.isstandalone ? EquationPartType::STANDALONEKANJI
                                               : EquationPartType::NONSTANDALONEKANJI);
    };
    const auto english = static_cast<int>(EquationPartType::ENGLISH);
    std::vector<KanjiEquationObject> parts;
    parts.emplace_back(Literal(), kind(*this));
    parts.emplace_back("(" + Quoted(GetFirstMeaning_EN(), !isstandalone) + ")", english);
    if (isprime) {
        return parts;
    }
    parts.emplace_back("=", english);
    bool first = true;
    for (const Kanji& k : GetDealComponents()) {
        if (!first) {
            parts.emplace_back("+", english);
        }
        first = false;
        parts.emplace_back(k.Literal(), kind(k));
        parts.emplace_back("(" + Quoted(k.GetFirstMeaning_EN(), k.index <= 0) + ")", english);
    }
    return parts;
}

bool Kanji::DoesEquationHaveAllDisplayableCharacters() const {
    // The whole equation is tested, so a character in a meaning can fail it as well as one in a
    // literal.
    for (char16_t unit : engine::Utf::ToUtf16(GetKanjiEquation(true, false, false))) {
        if (!JapaneseCharacter::CanBeDisplayedInAllFonts(unit)) {
            return false;
        }
    }
    return true;
}

std::string Kanji::GetKanjiEquationWithNoInvalidCharacters() const {
    std::u16string kept;
    // Filters the same text DoesEquationHaveAllDisplayableCharacters tests, so nothing is dropped
    // when that returns true.
    for (char16_t unit : engine::Utf::ToUtf16(GetKanjiEquation(true, false, false))) {
        if (JapaneseCharacter::CanBeDisplayedInAllFonts(unit)) {
            kept += unit;
        }
    }
    return engine::Utf::ToUtf8(kept);
}

std::string Kanji::GetLiteralHexCode() const {
    return StringUtility::GetHexCode(engine::Utf::FirstUnit(literal));
}

bool Kanji::CanLiteralBeDisplayedInAllFonts() const {
    // An empty literal has nothing to draw and counts as displayable. Otherwise only the first
    // UTF-16 unit is tested.
    return literal.empty() ||
           JapaneseCharacter::CanBeDisplayedInAllFonts(engine::Utf::FirstUnit(literal));
}

bool Kanji::ExistsAsStandaloneWord() const {
    // Makes a full record just to see whether the dictionary has the literal.
    return JapaneseWordControl::CreateNewJapaneseWord(literal) != nullptr;
}

std::vector<std::shared_ptr<JapaneseWord>> Kanji::GetWordsContainingThisKanji(
    int minimumKanjiCount) const {
    // Returns a copy of the cached list, which stays usable after an install empties the cache.
    // The records in it are shared with the cache, so a change to one shows up for other callers.
    return JapaneseWordControl::CachedAllNewJapaneseWords(index, minimumKanjiCount);
}

std::vector<Kanji> Kanji::GetKanjiContainingThisKanji() const {
    std::vector<Kanji> containing;
    const auto visit = [&](int i) {
        // A prime has itself as its part and would be found in its own list, so the kanji is
        // skipped.
        if (i == index || !KanjiControl::IsValidIndex(i)) {
            return;
        }
        // Makes the record and its parts anew for each index, so one call costs a walk over the
        // whole range.
        Kanji k(i);
        if (k.ContainsDealComponent(*this)) {
            containing.push_back(std::move(k));
        }
    };
    // Runs from 1 up, then from the lowest negative index to -1, which sets the order of the
    // result. 0 is left out, as it marks an empty record.
    for (int i = 1; i <= KanjiControl::MAX_KANJI_INDEX; ++i) {
        visit(i);
    }
    for (int i = KanjiControl::MIN_KANJI_INDEX; i <= -1; ++i) {
        visit(i);
    }
    return containing;
}

}  // namespace zorvane
