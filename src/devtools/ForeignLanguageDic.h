#pragma once

#include "src/devtools/DataToolOutput.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// Puts the definitions of a foreign EDICT-form dictionary ("headword [reading] /def/def/") into
// the word file, each definition marked with its language; words without one keep the English
// definition, marked "[en]".
class ForeignLanguageDic {
  public:
    explicit ForeignLanguageDic(DataToolOutput output) : output(std::move(output)) {}

    // Writes language + "dict2WordDict" (+ "_goodLiteralsAndReadings") + ".txt"; returns the
    // text, none when it could not be written.
    std::optional<std::string> ConvertForeignLanguageDic(std::string_view foreignDic,
                                                         std::string_view edict2wordDic,
                                                         std::string_view language,
                                                         bool isGoodLitsAndReadings) const;
    static std::string Convert(std::string_view foreignDic, std::string_view edict2wordDic,
                               std::string_view language);
    static std::string RemoveLastEntry(std::string_view input, std::string_view sep);

  private:
    DataToolOutput output;
};

}  // namespace zorvane
