#include "src/devtools/EdictParser.h"

#include "engine/core/Utf.h"
#include "src/language/JapaneseString.h"

#include <algorithm>
#include <map>
#include <vector>

namespace zorvane {

std::string EdictParser::WordsContainingHI(std::string_view wordFile) const {
    std::map<int, std::vector<std::string>> words;
    size_t start = 0;
    while (start <= wordFile.size()) {
        size_t end = wordFile.find('\n', start);
        if (end == std::string_view::npos) {
            end = wordFile.size();
        }
        const std::string_view line = wordFile.substr(start, end - start);
        const std::string literal(line.substr(0, line.find('\t')));
        for (const char16_t unit : engine::Utf::ToUtf16(literal)) {
            const std::string character = engine::Utf::FromUnit(unit);
            if (!JapaneseString::isKanji(character)) {
                continue;
            }
            std::vector<std::string>& list = words[indexOf(character)];
            if (std::find(list.begin(), list.end(), literal) == list.end()) {
                list.push_back(literal);
            }
        }
        start = end + 1;
    }
    std::string out;
    for (const auto& [index, list] : words) {
        if (index < 1 || index > 2200) {
            continue;  // characters outside the tables collect under 0
        }
        out += std::to_string(index) + "\t";
        for (size_t i = 0; i < list.size(); ++i) {
            out += (i ? "," : "") + list[i];
        }
        out += "\n";
    }
    return out;
}

std::string EdictParser::MakeWordsContainingHI(std::string_view goodlitsandreadings) const {
    std::string text = WordsContainingHI(goodlitsandreadings);
    output.Write("HI-AllWordsContainingHI_goodLiteralsAndReadings.txt", text);
    return text;
}

}  // namespace zorvane
