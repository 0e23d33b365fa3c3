/*
 * Finds the alternatives that stand unmarked beside "(P)" ones, takes them out of a tab-separated
 * word file and lists the remaining words by kanji index. PartsToRemove keeps the raw fields, and
 * FixBadReadings takes them apart again to learn which reading is bad for which headword. Results
 * are built wholly in memory before they are written, and the writers return the same text so that
 * the next step can take it. The only state is the index lookup and the output folder.
 */
#include "src/devtools/EdictParser.h"

#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/JapaneseString.h"
#include "src/language/TextSplit.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zorvane {

namespace {

// Highest kanji index that gets a list. The vectors hold one more element, so an index is used
// directly and slot 0 stays empty.
constexpr int maxIndex = 2200;

}  // namespace

std::string EdictParser::WordsContainingHI(std::string_view wordFile) const {
    // Index -> its words in order of first appearance, as views into the word file; a word's
    // senses follow each other, so most repeats are the list's last word.
    std::vector<std::vector<std::string_view>> words(maxIndex + 1);
    // Catches a word that comes back after others; the comparison with the last word of the list
    // spares this lookup for adjacent repeats.
    std::vector<std::unordered_set<std::string_view>> listed(maxIndex + 1);
    // Remembers the index of each kanji, 0 included, so the lookup function runs once for each
    // distinct kanji and not for each occurrence.
    std::unordered_map<char16_t, int> indexOfUnit;
    TextSplit::ForEach(wordFile, '\n', [&](std::string_view line) {
        const std::string_view literal = line.substr(0, line.find('\t'));
        // A word with the same kanji twice, such as 日曜日, is listed once for 日: at the second one
        // it is already the last word of that list.
        for (const char16_t unit : engine::Utf::ToUtf16(literal)) {
            if (!JapaneseCharacter::isKanji(unit)) {
                continue;
            }
            auto [at, added] = indexOfUnit.try_emplace(unit, 0);
            if (added) {
                at->second = indexOf(engine::Utf::FromUnit(unit));
            }
            // Characters outside the tables, and components, hold no words here.
            if (at->second < 1 || at->second > maxIndex) {
                continue;
            }
            std::vector<std::string_view>& list = words[static_cast<size_t>(at->second)];
            if ((list.empty() || list.back() != literal) &&
                listed[static_cast<size_t>(at->second)].insert(literal).second) {
                list.push_back(literal);
            }
        }
    });
    std::string out;
    out.reserve(wordFile.size() / 2);
    for (int index = 1; index <= maxIndex; ++index) {
        const std::vector<std::string_view>& list = words[static_cast<size_t>(index)];
        // An index without words gets no row, so row numbers are not indexes.
        if (list.empty()) {
            continue;
        }
        out += std::to_string(index);
        out += '\t';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) {
                out += ',';
            }
            out += list[i];
        }
        out += '\n';
    }
    return out;
}

std::optional<std::string> EdictParser::MakeWordsContainingHI(
    std::string_view goodlitsandreadings) const {
    std::string text = WordsContainingHI(goodlitsandreadings);
    if (!output.Write("HI-AllWordsContainingHI_goodLiteralsAndReadings.txt", text)) {
        return std::nullopt;
    }
    return text;
}

std::string EdictParser::StripOutParentheticals(std::string_view input) {
    // Without a "(" the whole input is kept. Text behind a closed parenthesis goes too: "ab(P)cd"
    // gives "ab".
    std::string text(input.substr(0, input.find('(')));
    std::erase(text, ')');
    return text;
}

EdictParser::BadParts EdictParser::PartsToRemove(std::string_view dict) {
    BadParts parts;
    for (const std::string& line : DataText::Lines(dict)) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        // Column 0 holds the headwords and column 1 the readings; the minimum guards lines with a
        // single column.
        for (size_t column = 0; column < std::min<size_t>(columns.size(), 2); ++column) {
            const std::string& field = columns[column];
            // A field without any "(P)" prefers none of its alternatives, so none is listed as
            // bad. From "A(P);B" the alternative "B" is.
            if (!DataText::Contains(field, ";") || !DataText::Contains(field, "(P)")) {
                continue;
            }
            for (const std::string& alternative : DataText::Split(field, ";")) {
                if (DataText::Contains(alternative, "(P)")) {
                    continue;
                }
                if (column == 0) {
                    parts.literals += alternative + "\n";
                } else {
                    // The whole headword field goes along, because the reading may apply to some
                    // of the headwords only; FixBadReadings works that out.
                    parts.readings += columns[0] + "\t" + alternative + "\n";
                }
            }
        }
    }
    return parts;
}

std::optional<EdictParser::BadParts> EdictParser::FindPartsToRemove(std::string_view dict) const {
    BadParts parts = PartsToRemove(dict);
    // When the first file fails the second is not tried; when only the second fails, the first
    // stays although the result is none.
    if (!output.Write("BadLiterals.txt", parts.literals) ||
        !output.Write("BadReadings.txt", parts.readings)) {
        return std::nullopt;
    }
    return parts;
}

std::optional<std::string> EdictParser::RemoveBadLiterals(
    std::string_view wordDic, std::string_view badLiterals_noparens) const {
    std::set<std::string, std::less<>> bad;
    for (const std::string& line : DataText::Lines(badLiterals_noparens)) {
        bad.insert(line);
    }
    std::string out;
    for (const std::string& line : DataText::Lines(wordDic)) {
        // Literals are compared whole, so the list must come without the parenthesised marks that
        // PartsToRemove leaves on its alternatives.
        if (!bad.count(DataText::Split(line, "\t")[0])) {
            out += line + "\n";
        }
    }
    if (!output.Write("edict2WordDic_goodLiterals.txt", out)) {
        return std::nullopt;
    }
    return out;
}

std::vector<std::string> EdictParser::ParseOutKanji(std::string_view literal) {
    // Looked up once for the whole field: a single mark is enough to drop the unmarked
    // alternatives.
    const bool marked = DataText::Contains(literal, "(P)");
    std::vector<std::string> headwords;
    for (const std::string& alternative : DataText::Split(literal, ";")) {
        if (!marked || DataText::Contains(alternative, "(P)")) {
            headwords.push_back(StripOutParentheticals(DataText::Trim(alternative)));
        }
    }
    return headwords;
}

std::vector<std::string> EdictParser::ParseReadingSubEntry(std::string_view subEntry) {
    std::string text(subEntry);
    // With every ")" gone, a cut at "(" is enough to separate the groups. "やま(山,岳)(P)" becomes
    // "やま", "山,岳" and "P", and the result is やま, 山, 岳.
    std::erase(text, ')');
    const std::vector<std::string> pieces = DataText::Split(text, "(");
    std::vector<std::string> parsed{pieces[0]};
    for (size_t i = 1; i < pieces.size(); ++i) {
        // A group without kanji, such as "P", is taken as a mark and not as a list of headwords.
        if (!JapaneseString::hasKanji(pieces[i])) {
            continue;
        }
        for (const std::string& headword : DataText::Split(pieces[i], ",")) {
            parsed.emplace_back(DataText::Trim(headword));
        }
    }
    return parsed;
}

std::optional<std::string> EdictParser::FixBadReadings(std::string_view wordDic,
                                                       std::string_view badReadings) const {
    std::map<std::string, std::set<std::string>, std::less<>> bad;  // literal -> readings
    for (const std::string& line : DataText::Lines(badReadings)) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        if (columns.size() < 2) {
            continue;
        }
        const std::vector<std::string> headwords = ParseOutKanji(columns[0]);
        const std::vector<std::string> reading = ParseReadingSubEntry(columns[1]);
        for (const std::string& headword : headwords) {
            const bool restricted = reading.size() > 1;
            // A reading that names no headwords is bad for all of the field; else it is bad only
            // for those it names. With the headwords "山;岳", "やま(山)" is bad for 山 alone. The search
            // starts at the second element because the first is the reading itself.
            if (!restricted ||
                std::find(reading.begin() + 1, reading.end(), headword) != reading.end()) {
                bad[headword].insert(reading[0]);
            }
        }
    }
    std::string out;
    for (const std::string& line : DataText::Lines(wordDic)) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        const auto found = bad.find(columns[0]);
        // Lines of other literals, and those too short to have a reading and a definition column,
        // pass unchanged.
        if (found == bad.end() || columns.size() < 4) {
            out += line + "\n";
            continue;
        }
        std::vector<std::string> kept;
        for (const std::string& item : DataText::Split(columns[2], ",")) {
            const std::string trimmed(DataText::Trim(item));
            // Only the part before the first space is compared, so an item "x y" counts as the
            // reading "x" but is kept or dropped whole.
            if (!found->second.count(DataText::Split(trimmed, " ")[0])) {
                kept.push_back(trimmed);
            }
        }
        if (!kept.empty()) {
            // A rewritten line has exactly four columns, so further ones are dropped, and its
            // readings are joined by ", " again.
            out += columns[0] + "\t" + columns[1] + "\t" + DataText::Join(kept, ", ") + "\t" +
                   columns[3] + "\n";
        }
    }
    if (!output.Write("edict2WordDic_goodLiteralsAndReadings.txt", out)) {
        return std::nullopt;
    }
    return out;
}

std::string EdictParser::HeadwordAndReadingTable(std::string_view edict) {
    std::string table;
    for (const std::string& line : DataText::Lines(edict)) {
        const size_t open = line.find(" [");
        const size_t close = open == std::string::npos ? open : line.find(']', open);
        // Without a reading the headword field ends at the first space instead, and the reading
        // column stays empty.
        const size_t headwordEnd = open == std::string::npos ? line.find(' ') : open;
        // The 2 skips the space and the bracket. In "AB [xy] /gloss/" they start at 2 and "]" is
        // at 6, so two characters from 4 on are taken: "xy". Each input line gives one row, so the
        // rows stay in step with the entries.
        table += line.substr(0, headwordEnd) + "\t" +
                 (close == std::string::npos ? "" : line.substr(open + 2, close - open - 2)) + "\n";
    }
    return table;
}

}  // namespace zorvane
