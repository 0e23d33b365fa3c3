#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class KanjiHand;
class JapaneseWord;

// One displayed piece of a kanji equation.
class KanjiEquationObject {
  public:
    KanjiEquationObject(std::string txt, int ep) : text(std::move(txt)), eqPart(ep) {}

    std::string text;
    int eqPart;
};

// One kanji (index 1..2200) or component (-1..-180), copied out of the kanji tables and
// identified by its index. An empty record (index 0) stands for an index or literal the tables
// lack; it equals nothing, itself included.
class Kanji {
  public:
    using Row = std::vector<std::string>;

    enum class ReadingReturnType { ROMAJI = 0, KANA = 1, ROMAJI_AND_KANA = 2 };
    enum class ReadingAmountType { ALL_READINGS = 0, FIRST_READING = 1 };
    enum class ReadingKanaType { DEFAULT = 0, ON_YOMI_KATAKANA = 1, KUN_YOMI_HIRAGANA = 2 };
    enum class EquationPartType { ENGLISH = 0, STANDALONEKANJI = 1, NONSTANDALONEKANJI = 2 };

    // The empty record.
    Kanji() = default;
    explicit Kanji(int kanjiIndex);
    explicit Kanji(std::string_view kanjiLiteral);
    explicit Kanji(const char* kanjiLiteral) : Kanji(std::string_view(kanjiLiteral)) {}
    // The factory's constructor: the literal is column 1 of its row, the prime flag column 1 of
    // the prime row.
    Kanji(int kanjiIndex, const Row& literalRow, Row primeRow, Row dealRow, int edictId,
          std::string dicReading, std::string dicMeaning, std::string dicMeaning_EN, int kGrade,
          int kStrokeCount, int kFreq, int kJlpt, std::string kEmoji);

    const std::string& Literal() const { return literal; }
    int Index() const { return index; }
    bool IsPrime() const { return isprime; }
    bool IsStandalone() const { return isstandalone; }
    int Grade() const { return grade; }
    int StrokeCount() const { return strokeCount; }
    int Frequency() const { return frequency; }
    int JLPT() const { return jlpt; }
    const std::string& Emoji() const { return emoji; }

    int GetIndex2ID() const;
    int GetHeisig2ID() const { return GetIndex2ID(); }
    // Same non-zero index.
    bool Equals(const Kanji& other) const { return index != 0 && index == other.index; }
    friend bool operator==(const Kanji& a, const Kanji& b) { return a.Equals(b); }
    size_t GetHashCode() const { return static_cast<size_t>(index); }

    // The parts a table row lists (columns 2..); a prime kanji gives itself.
    KanjiHand GetComponents(const Row& componentData) const;
    // Cached per index and shared: callers must not change the hand.
    const KanjiHand& GetPrimeComponents() const;
    int GetPrimeComponentCount() const;
    KanjiHand GetDealComponents() const;
    int GetDealComponentCount() const;
    bool ContainsDealComponent(const Kanji& dealKanji) const;
    bool ContainsPrimeComponent(const Kanji& primeKanji) const;
    bool ContainedInDealOrPrimeComponents(const Kanji& kanji) const;
    // Every prime part of k, counted with repetition, is among this kanji's prime parts.
    bool ContainsAllComponents(const Kanji& k) const;

    // None for the empty record and for components.
    std::optional<std::string> GetReading(ReadingReturnType returnType,
                                          ReadingAmountType amountType,
                                          ReadingKanaType kanaType) const;
    static std::string GetFirstRomajiReading(std::string_view inputString);

    // Shaped for display (not for speech) in an Arabic interface.
    std::string GetMeaning(bool isSpoken) const;
    std::string GetFirstMeaning(bool isSpoken, bool useComma) const;
    const std::string& GetMeaning_EN() const { return meaning_EN; }
    std::string GetFirstMeaning_EN() const;

    std::string GetKanjiEquation(bool includeLeftSide, bool includeOriginalIfPrime,
                                 bool useAllMeanings) const;
    std::string GetKanjiEquation_EN(bool includeLeftSide, bool includeOriginalIfPrime,
                                    bool useAllMeanings) const;
    std::vector<KanjiEquationObject> GetKanjiEquationParts() const;
    bool DoesEquationHaveAllDisplayableCharacters() const;
    std::string GetKanjiEquationWithNoInvalidCharacters() const;

    std::string GetLiteralHexCode() const;
    bool CanLiteralBeDisplayedInAllFonts() const;
    bool ExistsAsStandaloneWord() const;
    std::vector<std::shared_ptr<JapaneseWord>> GetWordsContainingThisKanji(
        int minimumKanjiCount) const;
    std::vector<Kanji> GetKanjiContainingThisKanji() const;

    int index = 0;
    std::string literal;
    Row primeData;
    Row dealData;
    int id = 0;
    bool isprime = false;
    bool isstandalone = false;
    std::string reading;
    std::string meaning;
    std::string meaning_EN;
    int grade = 0;
    int strokeCount = 0;
    int frequency = 0;
    int jlpt = 0;
    std::string emoji;

  private:
    // literal(meaning) with the meaning quoted for a component; "" meaning when none.
    using MeaningOf = std::function<std::string(const Kanji&)>;
    std::string Equation(bool includeLeftSide, bool includeOriginalIfPrime,
                         const MeaningOf& meaningOf) const;
    void CopyFrom(const std::optional<Kanji>& built);
};

}  // namespace zorvane

template <>
struct std::hash<zorvane::Kanji> {
    size_t operator()(const zorvane::Kanji& kanji) const { return kanji.GetHashCode(); }
};
