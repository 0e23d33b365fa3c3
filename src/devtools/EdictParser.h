#pragma once

#include "src/devtools/DataToolOutput.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The makers' word-file tools: the literal and reading alternatives an EDICT2 entry marks as
// less common, their removal from the word file, and the all-words table (for every kanji index
// the words holding it). Used in that order: FindPartsToRemove, RemoveBadLiterals,
// FixBadReadings, MakeWordsContainingHI.
class EdictParser {
  public:
    // The kanji index of a literal, 0 when the tables lack it.
    using KanjiIndexOf = std::function<int(std::string_view literal)>;

    struct BadParts {
        std::string literals;  // "BadLiterals.txt": one alternative a line, marks kept
        std::string readings;  // "BadReadings.txt": headword field TAB reading alternative
    };

    EdictParser(KanjiIndexOf indexOf, DataToolOutput output)
        : indexOf(std::move(indexOf)), output(std::move(output)) {}

    // Each writer gives the text it wrote, none when the file could not be written.
    // "HI-AllWordsContainingHI_goodLiteralsAndReadings.txt".
    std::optional<std::string> MakeWordsContainingHI(std::string_view goodlitsandreadings) const;
    std::string WordsContainingHI(std::string_view wordFile) const;
    // "BadLiterals.txt" and "BadReadings.txt" over a table whose column 0 is an EDICT headword
    // field and column 1 its reading field.
    std::optional<BadParts> FindPartsToRemove(std::string_view dict) const;
    static BadParts PartsToRemove(std::string_view dict);
    // "edict2WordDic_goodLiterals.txt": the word-file lines whose literal is not listed.
    std::optional<std::string> RemoveBadLiterals(std::string_view wordDic,
                                                 std::string_view badLiterals_noparens) const;
    // "edict2WordDic_goodLiteralsAndReadings.txt": each line without its bad readings, left out
    // when none remains.
    std::optional<std::string> FixBadReadings(std::string_view wordDic,
                                              std::string_view badReadings) const;

    // The headword alternatives of a field, only the "(P)" ones when it marks any, unmarked.
    static std::vector<std::string> ParseOutKanji(std::string_view literal);
    // The reading, then the headwords it alone applies to.
    static std::vector<std::string> ParseReadingSubEntry(std::string_view subEntry);
    // Cut before the first "(", every ")" removed.
    static std::string StripOutParentheticals(std::string_view input);
    // The headword and reading fields of raw EDICT lines as the two-column table.
    static std::string HeadwordAndReadingTable(std::string_view edict);

  private:
    KanjiIndexOf indexOf;
    DataToolOutput output;
};

}  // namespace zorvane
