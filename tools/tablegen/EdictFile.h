#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The lines of EDICT ("headword [reading] /(pos) (1) gloss/gloss/(2) gloss/(P)/"), each with its
// senses. A line without a reading is a kana word, its headword being its reading.
class EdictFile {
  public:
    struct Line {
        std::string headword;
        std::string reading;
        std::vector<std::string> senses;  // "(pos) gloss; gloss", the sense number left out
        bool common = false;              // marked "(P)"
    };

    // Parses UTF-8 EDICT text; the header line and lines that break the form are left out.
    static std::vector<Line> Parse(std::string_view text);
    static Line ParseLine(std::string_view line);
};

}  // namespace zorvane
