#pragma once

#include "tools/tablegen/EdictFile.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The word files in the four-column form (literal, highest kanji index, pronunciations, one
// definition per row), built from EDICT lines whose kanji are all in the tables.
class WordTables {
  public:
    using IndexOf = std::function<int(std::string_view character)>;  // 0 when not a kanji
    using Romaji = std::function<std::string(std::string_view kana)>;

    static constexpr int maxKanjiInWord = 3;

    WordTables(IndexOf indexOf, Romaji romaji)
        : indexOf(std::move(indexOf)), romaji(std::move(romaji)) {}

    void Build(const std::vector<EdictFile::Line>& lines);

    const std::vector<std::string>& StandardRows() const { return standard; }
    const std::vector<std::string>& CommonRows() const { return common; }
    // Line for line with the common rows: the row up to its definition, and the number of the
    // standard row whose definition completes it.
    const std::vector<std::string>& ReferenceLines() const { return reference; }
    const std::vector<std::string>& ConversionLines() const { return conversion; }

    // The common file as the language-file handler derives it from a full word file.
    static std::string DeriveCommon(std::string_view fullFile, std::string_view reference,
                                    std::string_view conversion);

    int linesInSet = 0;  // lines with kanji, all of them in the tables
    int clearableForms = 0;
    int commonClearableForms = 0;
    std::map<int, int> wordsByKanjiCount;  // standard words by number of kanji
    std::map<int, int> commonWordsByKanjiCount;

  private:
    struct Sense {
        std::string definition;
        std::vector<std::string> pronunciations;
    };
    struct Word {
        std::string literal;
        int highest = 0;
        int kanjiCount = 0;
        std::vector<Sense> senses;
    };
    // The kanji count of a headword whose kanji are all in the tables, or -1.
    int KanjiCount(std::string_view headword, int& highest) const;
    std::vector<Word> Merge(const std::vector<EdictFile::Line>& lines,
                            const std::vector<std::pair<int, int>>& counts, bool commonOnly) const;
    std::string Pronunciation(std::string_view kana) const;

    IndexOf indexOf;
    Romaji romaji;
    std::vector<std::string> standard, common, reference, conversion;
};

}  // namespace zorvane
