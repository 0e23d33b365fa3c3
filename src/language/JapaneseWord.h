#pragma once

#include "src/language/KanjiHand.h"
#include "src/language/TextRows.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// One dictionary word read from the rows (senses) of a word file: its literal, a pronunciation
// and a definition per sense, the English definitions when the interface is in another
// language, and its kanji. Words are compared by identity.
class JapaneseWord {
  public:
    using Row = std::vector<std::string>;

    static constexpr std::string_view loadError = "[Load Error]";

    // Appends the senses of the rows (never clears); a malformed row ends reading and leaves
    // the literal empty. English companion rows pair with four-column rows by position.
    void Init(const std::vector<Row>& wordInfo, const std::vector<Row>* wordInfo_en) {
        InitFrom(wordInfo, wordInfo_en);
    }
    // The same over the rows of a word table.
    void Init(const TextRows& wordInfo, const TextRows* wordInfo_en) {
        InitFrom(wordInfo, wordInfo_en);
    }

    // The literal Init leaves in an empty word after reading these rows, read in place.
    template <typename RowList>
    static std::string_view LiteralAfterInit(const RowList& rows) {
        std::string_view read;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Sense sense = SenseOf(rows[i]);
            if (!HighestOf(sense)) {
                return {};
            }
            read = sense.columns[0];
        }
        return read;
    }

    const std::string& Literal() const { return literal; }
    const std::string& LanguageCode() const { return langCode; }
    int GetSizeOfLiteral() const;
    // The kanji index of every UTF-16 unit of the literal, 0 for a unit the tables lack.
    std::vector<int> GetHeisigIndices() const;
    KanjiHand GetComponentKanji() const;
    const std::vector<std::string>& GetIndices() const { return indices; }
    const std::vector<std::string>& GetPronunciations() const { return pronunciations; }
    const std::vector<std::string>& GetDefinitions() const { return definitions; }
    int GetHighestHIinWord() const { return highestHIinWord; }
    int GetHighestIndexInWord() const { return highestHIinWord; }
    const std::string& GetPronunciation(int index) const {
        return pronunciations[static_cast<size_t>(index)];
    }
    int GetNumberOfDefinitionsAndPronunciations() const {
        return static_cast<int>(definitions.size());
    }
    std::string GetAllPronunciations(bool useFormatting, std::string_view separator) const;
    // "[Load Error]" (logged) for a position out of range.
    std::string GetDefinition(int index, bool isSpoken, bool iterate) const;
    const std::vector<std::string>& GetDefinitions_EN() const;
    std::string GetDefinition_EN(int index) const;
    std::string GetAllDefinitions(bool useFormatting, bool includeEnglish, bool isSpoken,
                                  bool removeDuplicates) const;
    std::string GetDefinitionWithoutPartOfSpeech(int index) const;
    static std::string StripOpeningParenthetical(std::string_view text);
    static bool IsStartingWithOpenParenthesis(std::string_view text);
    std::string GetEquation(bool includeOriginalIfAlone) const;
    // User-perceived characters: surrogate pairs and combining marks stay together.
    std::vector<std::string> GetLiteralList() const;
    bool IsMatchingPronunciation(const std::vector<std::string>& candidatePronunciations) const;
    static std::string SubstituteNumber(std::string_view text);
    static std::string GetLanguageCodeFromRawDefs(std::string_view rawDefs);
    static std::string RemoveLanguageCodeFromRawDefs(std::string_view rawDefs);

    // The user-interface language counts as English ("en", "jp", "ja").
    static bool IsInterfaceEnglish();
    static void Diagnostic(std::string_view state, bool diagOverride);

    static inline std::optional<std::chrono::steady_clock::time_point> sw;
    static inline std::string swState = "START";
    static inline bool useStopwatch = false;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();

    std::string literal;
    std::vector<std::string> indices;
    int highestHIinWord = 0;
    std::vector<std::string> pronunciations;
    std::vector<std::string> definitions;
    std::vector<std::string> definitions_en;
    std::string langCode;

  private:
    template <typename RowList>
    void InitFrom(const RowList& wordInfo, const RowList* wordInfo_en) {
        for (size_t i = 0; i < wordInfo.size(); ++i) {
            std::optional<std::string_view> english;
            if (wordInfo_en && i < wordInfo_en->size() && (*wordInfo_en)[i].size() >= 4) {
                english = (*wordInfo_en)[i][3];
            }
            if (!AddSense(SenseOf(wordInfo[i]), english)) {
                return;
            }
        }
    }
    // The first five columns of a word row and how many it has.
    struct Sense {
        std::array<std::string_view, 5> columns;
        size_t count = 0;
    };
    // The highest kanji index of a sense; none for a malformed row.
    static std::optional<int> HighestOf(const Sense& sense);
    template <typename R>
    static Sense SenseOf(const R& row) {
        Sense sense;
        sense.count = row.size();
        for (size_t c = 0; c < sense.columns.size() && c < sense.count; ++c) {
            sense.columns[c] = row[c];
        }
        return sense;
    }
    // False (the literal cleared) for a malformed row.
    bool AddSense(const Sense& sense, std::optional<std::string_view> english);
};

}  // namespace zorvane
