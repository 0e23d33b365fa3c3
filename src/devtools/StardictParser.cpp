/*
 * Converts a StarDict dictionary into tab-separated lines of headword and article. ReadIfo should
 * come first: it accepts just the layouts that Convert can handle, and Convert does not check the
 * layout itself. Convert walks the index byte by byte, uses the offset and length found there to
 * cut the article out of the data text, and passes it through FormatArticle.
 */
#include "src/devtools/StardictParser.h"

#include "src/devtools/DataText.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace zorvane {

namespace {

// A tab inside a headword or a piece would add a column the format does not have.
std::string OneColumn(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

}  // namespace

std::optional<StardictParser::Info> StardictParser::ReadIfo(std::string_view ifo,
                                                            std::string& error) {
    const std::vector<std::string> lines = DataText::Split(ifo, "\n");
    if (lines.empty() || DataText::Trim(lines[0]) != "StarDict's dict ifo file") {
        error = "not a StarDict .ifo file";
        return std::nullopt;
    }
    Info info;
    // Lines without an equals sign, such as the title line, are passed over; a key given twice
    // keeps its last value.
    for (const std::string& line : lines) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key(DataText::Trim(line.substr(0, equals)));
        const std::string value(DataText::Trim(line.substr(equals + 1)));
        if (key == "wordcount") {
            info.wordcount = std::atoi(value.c_str());
        } else if (key == "idxoffsetbits") {
            info.idxoffsetbits = std::atoi(value.c_str());
        } else if (key == "sametypesequence") {
            info.sametypesequence = value;
        }
    }
    if (info.idxoffsetbits != 32) {
        error = fmt::format("offsets of {} bits: only 32-bit indexes are read", info.idxoffsetbits);
        return std::nullopt;
    }
    // Without a fixed type every article starts with its own type marks, which this reader
    // would take for text; of the fixed types only the text ones are read.
    if (info.sametypesequence.size() != 1 ||
        std::string_view("mtygx").find(info.sametypesequence[0]) == std::string_view::npos) {
        error = "articles are not of one text type (sametypesequence)";
        return std::nullopt;
    }
    return info;
}

// The first line of an article becomes one column and the remaining lines, joined by "; ", a
// second: "みず", "water", "cold water" on three lines give "みず", a tab, then "water; cold water".
// Tabs are replaced before the separator is added, so it stays the single tab. A one-line article
// gets no second column.
std::string StardictParser::FormatArticle(std::string_view article) {
    const std::vector<std::string> pieces = DataText::Split(article, "\n");
    std::string formatted = OneColumn(pieces[0]);
    if (pieces.size() > 1) {
        formatted += "\t" + OneColumn(DataText::Join(
                                std::vector<std::string>(pieces.begin() + 1, pieces.end()), "; "));
    }
    return DataText::ReplaceAll(formatted, "¶", "");
}

StardictParser::Result StardictParser::Convert(std::string_view idx, std::string_view dict) const {
    Result result;
    READ_STATE state = READ_STATE::DATA;
    std::string headword;
    uint64_t number = 0, offset = 0;
    int bytes = 0;
    for (const char c : idx) {
        const auto byte = static_cast<unsigned char>(c);
        if (state == READ_STATE::DATA) {
            // A zero byte ends the headword but is ordinary data within the two numbers, which is
            // why the state decides how a byte is read.
            if (byte != 0) {
                headword += c;
                continue;
            }
            state = READ_STATE::INDEX;
            number = 0;
            bytes = 0;
            continue;
        }
        // Numbers are stored with the highest byte first: final bytes 1 and 2 after zeros give 1 *
        // 256 + 2 = 258.
        number = number << 8 | byte;
        if (++bytes < ILLENGTH) {
            continue;
        }
        if (state == READ_STATE::INDEX) {
            offset = number;
            state = READ_STATE::LENGTH;
            number = 0;
            bytes = 0;
            continue;
        }
        // Testing the offset first keeps the subtraction from wrapping below zero. With 100 bytes
        // of data, offset 90 and length 20, 20 exceeds the 10 left and the conversion stops
        // without text.
        if (offset > dict.size() || number > dict.size() - offset) {
            result.error = fmt::format("the article of {} reaches past the data file", headword);
            result.text.clear();
            return result;
        }
        result.text +=
            OneColumn(headword) + "\t" + FormatArticle(dict.substr(offset, number)) + "\n";
        ++result.entries;
        // Headword bytes are appended one at a time, so the old word must be emptied before the
        // next entry.
        headword.clear();
        state = READ_STATE::DATA;
    }
    return result;
}

}  // namespace zorvane
