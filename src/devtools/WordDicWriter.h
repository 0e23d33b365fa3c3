#pragma once

#include "src/devtools/DataToolOutput.h"
#include "src/language/OrderedMap.h"

#include <string>
#include <vector>

namespace zorvane {

// A loaded word dictionary written out as source text of initialised tables, 52 entries a block.
class WordDicWriter {
  public:
    using Rows = std::vector<std::vector<std::string>>;
    using Dic = OrderedMap<std::string, Rows>;

    explicit WordDicWriter(DataToolOutput output) : output(std::move(output)) {}

    // Writes the file; false when it cannot be written.
    bool WordDicToFile(const std::string& fileName, const Dic& dic) const;
    static std::string SourceText(const Dic& dic);
    // Every line of a word file under its literal (column 0), in order of first appearance.
    static Dic DicOf(std::string_view wordFile);

  private:
    DataToolOutput output;
};

}  // namespace zorvane
