#pragma once

#include "src/devtools/DataToolOutput.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorvane {

// The makers' word-file tool: the all-words table (for every kanji index the words holding it).
class EdictParser {
  public:
    // The kanji index of a literal, 0 when the tables lack it.
    using KanjiIndexOf = std::function<int(std::string_view literal)>;

    EdictParser(KanjiIndexOf indexOf, DataToolOutput output)
        : indexOf(std::move(indexOf)), output(std::move(output)) {}

    // Writes "HI-AllWordsContainingHI_goodLiteralsAndReadings.txt"; the text written is returned.
    std::string MakeWordsContainingHI(std::string_view goodlitsandreadings) const;
    std::string WordsContainingHI(std::string_view wordFile) const;

  private:
    KanjiIndexOf indexOf;
    DataToolOutput output;
};

}  // namespace zorvane
