#pragma once

#include "src/dormant/databank/CedictReader.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvane::DataBank {

// Our own numbering of hanzi (the dictionary comes with none): by the number of dictionary
// lines whose traditional or simplified form holds the character, most first, ties by code
// point; the most used is 1.
class HanziNumbering {
  public:
    explicit HanziNumbering(const std::vector<CedictReader::Line>& lines);

    // 0 for a character that is no numbered hanzi.
    int Index(char32_t hanzi) const;
    // The highest index among the text's hanzi; 0 when it holds none.
    int HighestIndex(std::string_view text) const;
    size_t Count() const { return index.size(); }

  private:
    std::unordered_map<char32_t, int> index;
};

}  // namespace zorvane::DataBank
