#pragma once

#include "src/devtools/DataToolOutput.h"
#include "src/language/OrderedMap.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The test console's converters of other languages' dictionaries: an Arabic-Japanese word list
// into the word-file layout, Chinese, Japanese and Spanish exports into two-column tables, and
// a syllable list matched against the kanji meanings. Each builds its output whole and writes it
// into the output folder; false (none) with the reason when an input breaks its form.
class LanguageConverters {
  public:
    using Map = OrderedMap<std::string, std::string>;

    explicit LanguageConverters(DataToolOutput output) : output(std::move(output)) {}

    // "arja_kd.txt": each Japanese word, a tab and its Arabic words joined by ";".
    bool ParseArabicDictionary(std::string_view arja_word, std::string_view arja_translation,
                               std::string& error) const;
    // "edict2WordDic_ar.txt": the word file with the Arabic of each literal as its definition.
    std::optional<int> CreateArabicEdict(std::string_view arja_v1, std::string_view edict_en,
                                         std::string& error) const;
    static bool IsArabic(std::string_view text);
    // Literal -> Spanish text of a Japanese-Spanish table (header skipped).
    static Map ConvertSeiwa(std::string_view text, int litIndex, int esIndex);
    // "ja<code>dic.txt" from a CJK word list and its translation list.
    std::optional<Map> ConvertCJKX(std::string_view cjkx_trans, std::string_view cjkx_word,
                                   const std::string& langcode, int cjkcode,
                                   std::string& error) const;
    bool ConvertCJKX_table(std::string_view cjkx_tsv, const std::string& langcode, int cjk_col,
                           int x_col, std::string& error) const;
    bool ConvertCJKX_json(const std::vector<std::string>& jsonFiles, const std::string& langcode,
                          std::string& error) const;
    // "indexedSyllables.txt": each word without ";", a tab and the line as it was.
    bool CreateSyllableList(std::string_view rawSyllables) const;
    // "RelevantIndexedSyllables.txt": the words of the kanji meanings found in the list.
    bool CreateRelevantSyllableList(std::string_view indexedSyllables,
                                    std::string_view meaningList) const;
    // "FoundSyllables.txt" and "MissingSyllables.txt" over both meaning lists.
    bool CreateMissingSyllableList(std::string_view indexedSyllables, std::string_view meaningList,
                                   std::string_view negMeaningList) const;

  private:
    DataToolOutput output;
};

}  // namespace zorvane
