/*
 * Adds JLPT levels to the kanji table. CreateMasterList runs each level list through
 * ConvertToList, which turns literals into kanji indices, and AddToDictionary, which gathers them
 * into one map from index to level. NewKanjiData then looks up each table line's index in that map
 * and rewrites the lines it finds, and CreateNewKanjiData writes the result out.
 */
#include "src/devtools/JLPT_Setup.h"

#include "engine/core/Log.h"
#include "src/devtools/DataText.h"
#include "src/language/KanjiControl.h"

#include <charconv>

namespace zorvane {

std::vector<int> JLPT_Setup::ConvertToList(std::string_view text) const {
    std::vector<int> list;
    std::string missing;
    for (const std::string_view line : DataText::Split(text, "\n")) {
        if (DataText::Trim(line).empty()) {
            continue;
        }
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        const std::string_view literal = DataText::Trim(columns[0]);
        const int index = indexOf(literal);
        if (KanjiControl::IsValidIndex(index)) {
            list.push_back(index);
        } else {
            // Unknown literals are gathered for a single log line and don't stop the conversion.
            missing += std::string(literal) + ",";
        }
    }
    LOG(JLPT_Setup, "Didn't find {}", missing);
    return list;
}

std::map<int, int>& JLPT_Setup::AddToDictionary(const std::vector<int>& jlptList, int NLevel,
                                                std::map<int, int>& origDic) {
    for (const int index : jlptList) {
        if (!KanjiControl::IsValidIndex(index)) {
            continue;
        }
        // emplace leaves an existing entry alone, so the order of the calls decides which level a
        // kanji in two lists gets.
        const auto [at, added] = origDic.emplace(index, NLevel);
        if (!added) {
            LOG(JLPT_Setup, "Already has {}. In dic with Nlevel {}. Wanted it to be {}", index,
                at->second, NLevel);
        }
    }
    return origDic;
}

std::map<int, int> JLPT_Setup::CreateMasterList() const {
    std::map<int, int> levels;
    for (int i = 0; i < 5; ++i) {
        // Slot 0 holds N5 and slot 4 holds N1, so i = 1 gives level 4.
        const int level = 5 - i;
        LOG(JLPT_Setup, "Converting N{} ~~~~~~~~~~~~~~~~~~~~~~~~~~~", level);
        AddToDictionary(ConvertToList(JLPT_Source[static_cast<size_t>(i)]), level, levels);
    }
    return levels;
}

std::string JLPT_Setup::NewKanjiData() const {
    const std::map<int, int> levels = CreateMasterList();
    std::string out;
    for (const std::string_view line : DataText::Split(OrigKanjiData, "\n")) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        const std::string_view key = DataText::Trim(columns[0]);
        int index = 0;
        // A line whose first column does not start with a number, such as a heading, has no level
        // and is copied through.
        const bool parsed =
            std::from_chars(key.data(), key.data() + key.size(), index).ec == std::errc();
        const auto level = parsed ? levels.find(index) : levels.end();
        if (level == levels.end() || columns.size() < 4) {
            out += std::string(line) + "\n";
            continue;
        }
        // The level goes in as the fifth column and replaces whatever stood from there on: "12, a,
        // b, c, 0" at level 5 becomes "12, a, b, c, 5", with tabs between the columns.
        for (size_t c = 0; c < 4; ++c) {
            out += std::string(columns[c]) + "\t";
        }
        out += std::to_string(level->second) + "\n";
    }
    return out;
}

std::string JLPT_Setup::CreateNewKanjiData() const {
    std::string text = NewKanjiData();
    output.Write("new_kanjiData.txt", text);
    return text;
}

}  // namespace zorvane
