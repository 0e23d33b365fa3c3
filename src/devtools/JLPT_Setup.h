#pragma once

#include "src/devtools/DataToolOutput.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Writes the kanji-data table again with the JLPT level of every kanji named in one of the five
// level lists (N5 first); a kanji in two lists keeps the first, easier level.
class JLPT_Setup {
  public:
    // The kanji index of a literal, 0 when the tables lack it.
    using KanjiIndexOf = std::function<int(std::string_view literal)>;

    JLPT_Setup(std::array<std::string, 5> JLPT_Source, std::string OrigKanjiData,
               KanjiIndexOf indexOf, DataToolOutput output)
        : JLPT_Source(std::move(JLPT_Source)),
          OrigKanjiData(std::move(OrigKanjiData)),
          indexOf(std::move(indexOf)),
          output(std::move(output)) {}

    // Writes "new_kanjiData.txt"; the text written is returned.
    std::string CreateNewKanjiData() const;
    std::string NewKanjiData() const;
    std::map<int, int> CreateMasterList() const;
    std::vector<int> ConvertToList(std::string_view text) const;
    static std::map<int, int>& AddToDictionary(const std::vector<int>& jlptList, int NLevel,
                                               std::map<int, int>& origDic);

  private:
    std::array<std::string, 5> JLPT_Source;  // N5, N4, N3, N2, N1
    std::string OrigKanjiData;
    KanjiIndexOf indexOf;
    DataToolOutput output;
};

}  // namespace zorvane
