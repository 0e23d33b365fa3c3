#pragma once

#include "src/devtools/DataToolOutput.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// Looks for common words missing from the loaded word dictionary and for the raw EDICT lines
// that belong to them. Every result is a text of lines, each ended by a line feed.
class DicChecker {
  public:
    explicit DicChecker(DataToolOutput output) : output(std::move(output)) {}

    // Writes "missingLines_RAW_comparison.txt"; the text written, none when it was not.
    std::optional<std::string> WriteComparisonForMissing(
        std::string_view readableRawEdict, std::string_view missingLines_culled) const;
    // The raw lines whose first gloss holds the definition (column 3) of a missing line, once
    // per match.
    static std::string ComparisonForMissing(std::string_view readableRawEdict,
                                            std::string_view missingLines_culled);
    // The common words with a kanji, written in kana and the tables' kanji only, that the word
    // dictionary lacks.
    static std::string GetMissing(std::string_view commonWords);
    static std::string CreateMissingEntries(std::string_view missing, std::string_view formerEdict);
    static std::string CreateRawMissingEntries(std::string_view missing,
                                               std::string_view readableRawEdict);
    // The "(P)" headwords of raw EDICT lines, one a line: the common words.
    static std::string CommonWordsOf(std::string_view rawEdict);

  private:
    DataToolOutput output;
};

}  // namespace zorvane
