/*
 * Builds a word file whose definitions come from a foreign dictionary where it has the headword.
 * Convert first collects a table from headword to definitions, then walks the word file in its own
 * order and gives one output line for each input line. ConvertForeignLanguageDic adds the file
 * write, and its text is lost to the caller if that write fails.
 */
#include "src/devtools/ForeignLanguageDic.h"

#include "src/devtools/DataText.h"

#include <map>
#include <vector>

namespace zorvane {

std::string ForeignLanguageDic::RemoveLastEntry(std::string_view input, std::string_view sep) {
    std::vector<std::string> pieces;
    for (std::string& piece : DataText::Split(input, sep)) {
        if (!piece.empty()) {
            pieces.push_back(std::move(piece));
        }
    }
    std::string out;
    // Writing i + 1 < size() instead of size() - 1 keeps the loop from running on an empty list,
    // where the unsigned subtraction would wrap. With "/" as separator, "chat/EntL5/" gives
    // "chat/".
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        out += pieces[i] + std::string(sep);
    }
    return out;
}

std::string ForeignLanguageDic::Convert(std::string_view foreignDic, std::string_view edict2wordDic,
                                        std::string_view language) {
    std::map<std::string, std::string, std::less<>> definitions;
    for (const std::string& line : DataText::Split(foreignDic, "\n")) {
        const std::string headword = line.substr(0, line.find(" ["));
        const std::vector<std::string> pieces = DataText::Split(line, "] /");
        if (pieces.size() != 2) {
            continue;
        }
        // For "猫 [ねこ] /chat/(P)/" pieces[1] is "chat/(P)/", which ends as "chat".
        std::string defs = language == "fr" ? RemoveLastEntry(pieces[1], "/") : pieces[1];
        defs = DataText::ReplaceAll(defs, "/(P)", "");
        if (!defs.empty()) {
            defs.pop_back();  // the final "/"
            // emplace keeps the first definition when a headword comes again.
            definitions.emplace(headword, defs);
        }
    }
    std::string out;
    for (const std::string& line : DataText::Split(edict2wordDic, "\n")) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        const auto found = definitions.find(columns[0]);
        if (found != definitions.end() && columns.size() >= 3) {
            out += columns[0] + "\t" + columns[1] + "\t" + columns[2] + "\t" + found->second + "[" +
                   std::string(language) + "]\n";
        } else {
            out += DataText::ReplaceAll(line, "\r", "") + "[en]\n";
        }
    }
    return out;
}

std::optional<std::string> ForeignLanguageDic::ConvertForeignLanguageDic(
    std::string_view foreignDic, std::string_view edict2wordDic, std::string_view language,
    bool isGoodLitsAndReadings) const {
    std::string text = Convert(foreignDic, edict2wordDic, language);
    if (!output.Write(std::string(language) + "dict2WordDict" +
                          (isGoodLitsAndReadings ? "_goodLiteralsAndReadings" : "") + ".txt",
                      text)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace zorvane
