/*
 * Turns dictionary lines into tab-separated word tables, limited to headwords whose kanji all have
 * a positive index. Build counts the kanji of each line, then merges the lines twice, once in full
 * and once with the common lines alone, and fills the row lists and figures. The common table is
 * also expressed as two parallel lists, row starts and row numbers into the full table, from which
 * DeriveCommon rebuilds it. Rows and counters are appended to, so Build belongs to one call per
 * object.
 */
#include "tools/tablegen/WordTables.h"

#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/JapaneseString.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace zorvane {

// Returns -1 as soon as one kanji has no positive index, and highest then covers just the kanji
// before it. A headword without kanji gives 0 for both. Three kanji with indexes 5, 80 and 12 give
// a count of 3 and a highest of 80.
int WordTables::KanjiCount(std::string_view headword, int& highest) const {
    int count = 0;
    highest = 0;
    for (const char16_t unit : engine::Utf::ToUtf16(headword)) {
        if (!JapaneseCharacter::isKanji(unit)) {
            continue;
        }
        const int index = indexOf(engine::Utf::FromUnit(unit));
        if (index <= 0) {
            return -1;
        }
        highest = std::max(highest, index);
        ++count;
    }
    return count;
}

std::string WordTables::Pronunciation(std::string_view kana) const {
    return fmt::format("{} ({})", kana, romaji(kana));
}

// Words keep the order of their first accepted line, and senses the order in which they first
// appear. Lines sharing a headword become one word, and equal definitions become one sense that
// gathers the distinct pronunciations. The entries of counts must run parallel to lines.
std::vector<WordTables::Word> WordTables::Merge(const std::vector<EdictFile::Line>& lines,
                                                const std::vector<std::pair<int, int>>& counts,
                                                bool commonOnly) const {
    std::vector<Word> words;
    std::map<std::string, size_t> wordAt;
    for (size_t i = 0; i < lines.size(); ++i) {
        const EdictFile::Line& line = lines[i];
        const auto [count, highest] = counts[i];
        // A count below 1 covers both kana-only headwords (0) and those with a kanji outside the
        // set (-1).
        if (count < 1 || count > maxKanjiInWord || (commonOnly && !line.common)) {
            continue;
        }
        const auto [at, isNew] = wordAt.emplace(line.headword, words.size());
        if (isNew) {
            words.push_back({line.headword, highest, count, {}});
        }
        Word& word = words[at->second];
        const std::string pronunciation = Pronunciation(line.reading);
        for (const std::string& definition : line.senses) {
            auto sense = std::find_if(word.senses.begin(), word.senses.end(),
                                      [&](const Sense& s) { return s.definition == definition; });
            if (sense == word.senses.end()) {
                word.senses.push_back({definition, {pronunciation}});
            } else if (std::find(sense->pronunciations.begin(), sense->pronunciations.end(),
                                 pronunciation) == sense->pronunciations.end()) {
                sense->pronunciations.push_back(pronunciation);
            }
        }
    }
    return words;
}

void WordTables::Build(const std::vector<EdictFile::Line>& lines) {
    std::set<std::string> forms, commonForms;
    std::vector<std::pair<int, int>> counts;  // kanji count and highest index of each line
    for (const EdictFile::Line& line : lines) {
        int highest = 0;
        // emplace_back takes highest by reference, so the pair is built after KanjiCount has set
        // it.
        counts.emplace_back(KanjiCount(line.headword, highest), highest);
        if (counts.back().first < 1) {
            continue;
        }
        ++linesInSet;
        const std::string form = JapaneseString::RemoveAllButKanji(line.headword);
        const size_t length = engine::Utf::CodePoints(form).size();
        if (length >= 2 && length <= 3) {
            forms.insert(form);
            if (line.common) {
                commonForms.insert(form);
            }
        }
    }
    clearableForms = static_cast<int>(forms.size());
    commonClearableForms = static_cast<int>(commonForms.size());

    // Row numbers start at 0: if the first word has two senses, the next word's first sense is row
    // 2.
    std::map<std::pair<std::string, std::string>, size_t> rowOf;  // (literal, definition) -> row
    for (const Word& word : Merge(lines, counts, false)) {
        ++wordsByKanjiCount[word.kanjiCount];
        for (const Sense& sense : word.senses) {
            rowOf.emplace(std::make_pair(word.literal, sense.definition), standard.size());
            standard.push_back(fmt::format("{}\t{}\t{}\t{}", word.literal, word.highest,
                                           DataText::Join(sense.pronunciations, ", "),
                                           sense.definition));
        }
    }
    for (const Word& word : Merge(lines, counts, true)) {
        ++commonWordsByKanjiCount[word.kanjiCount];
        for (const Sense& sense : word.senses) {
            // Pronunciations can be fewer here than in the full row, since they come from common
            // lines alone, so the row start is stored and just the definition is looked up.
            const std::string start = fmt::format("{}\t{}\t{}\t", word.literal, word.highest,
                                                  DataText::Join(sense.pronunciations, ", "));
            common.push_back(start + sense.definition);
            reference.push_back(start);
            // The lookup with at() finds its key because the full merge accepts every line the
            // common one does.
            conversion.push_back(std::to_string(rowOf.at({word.literal, sense.definition})));
        }
    }
}

std::string WordTables::DeriveCommon(std::string_view fullFile, std::string_view referenceText,
                                     std::string_view conversionText) {
    std::vector<std::string> definitions;
    for (const std::string& line : DataText::Split(fullFile, "\n")) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        // Skipped lines take no number, so row numbers match only while each row of the full file
        // has its four columns.
        if (!line.empty() && columns.size() >= 4) {
            definitions.push_back(columns[3]);
        }
    }
    const std::vector<std::string> references = DataText::Split(referenceText, "\n");
    const std::vector<std::string> conversions = DataText::Split(conversionText, "\n");
    std::string out;
    for (size_t i = 0; i < references.size() && i < conversions.size(); ++i) {
        size_t n = 0;
        try {
            n = std::stoul(conversions[i]);
        } catch (const std::exception&) {
            // An empty last line, left by a closing newline, ends up here too.
            continue;
        }
        if (n < definitions.size()) {
            std::string row = references[i] + definitions[n];
            // With CRLF input the split leaves a carriage return at the end of the row start,
            // which would otherwise sit in front of the definition.
            row = DataText::ReplaceAll(DataText::ReplaceAll(row, "\r", ""), "\n", "");
            out += row + "\n";
        }
    }
    return std::string(DataText::Trim(out));
}

}  // namespace zorvane
