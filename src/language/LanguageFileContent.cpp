/*
 * Decides whether a downloaded language file may replace the stored one, and builds the
 * common-word file from a full word file. The acceptance test goes from the whole body down to
 * single lines: encoding, emptiness, size against the old file, then columns and index. The
 * derivation joins two line-aligned tables with the definitions of the word file.
 */
#include "src/language/LanguageFileContent.h"

#include "engine/core/Utf.h"
#include "src/language/Format.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>

namespace zorvane {
namespace {

// Counts a last line without a newline; callers trim first, so trailing newlines do not add lines.
size_t LineCount(std::string_view text) {
    return text.empty() ? 0 : TextSplit::Count(text, '\n') + 1;
}

}  // namespace

size_t LanguageFileContent::ColumnCount(FileType type) {
    return type == FileType::WORD_ALL || type == FileType::WORD_COMMON ? 4 : 2;
}

// Has to stay below ColumnCount for the same type, since IsAcceptable reads this column after
// checking only the column count.
size_t LanguageFileContent::IndexColumn(FileType type) {
    return type == FileType::WORD_ALL || type == FileType::WORD_COMMON ? 1 : 0;
}

bool LanguageFileContent::IsAcceptable(FileType type, std::string_view body, std::string_view old) {
    if (!engine::Utf::IsValid(body)) {
        return false;
    }
    const std::string_view text = WhiteSpace::Trim(body);
    if (text.empty()) {
        return type == FileType::STORIES;
    }
    const size_t oldLines = LineCount(WhiteSpace::Trim(old));
    const size_t lines = LineCount(text);
    // With 100 old lines, 50 to 400 new ones pass, while 49 (98 < 100) and 401 are refused.
    // Without an old file oldLines is 0 and the test is skipped.
    if (oldLines > 0 && (lines * 2 < oldLines || lines > oldLines * 4)) {
        return false;
    }
    const size_t columns = ColumnCount(type);
    const size_t index = IndexColumn(type);
    std::vector<std::string_view> parts;
    size_t good = 0;
    bool lastGood = false;
    TextSplit::ForEach(text, '\n', [&](std::string_view line) {
        TextSplit::Into(line, '\t', parts);
        // The column count is tested first so that parts[index] exists. ParseInt's result counts
        // by being present, so an index of 0 is good.
        lastGood = parts.size() >= columns && Format::ParseInt(WhiteSpace::Trim(parts[index]));
        good += lastGood ? 1 : 0;
    });
    // After the loop lastGood holds the verdict on the final line, the one a cut-off body would
    // damage. Of 200 lines at least 180 must be good: 180 * 10 >= 200 * 9.
    return lastGood && good * 10 >= lines * 9;
}

std::string LanguageFileContent::DeriveCommonWords(std::string_view wordFile,
                                                   std::string_view reference,
                                                   std::string_view conversion) {
    std::vector<std::string_view> definitions;
    std::vector<std::string_view> columns;
    TextSplit::ForEach(wordFile, '\n', [&](std::string_view line) {
        if (line.empty()) {
            return;
        }
        TextSplit::Into(line, '\t', columns);
        if (columns.size() >= 4) {
            // Lines with fewer than four columns take no number, so entry n is the nth definition
            // kept, counted from 0, and not line n of the file.
            definitions.push_back(columns[3]);
        }
    });
    const std::vector<std::string_view> references = TextSplit::Parts(reference, '\n');
    const std::vector<std::string_view> conversions = TextSplit::Parts(conversion, '\n');
    std::string out;
    out.reserve(wordFile.size() / 4);
    // Line i of one table belongs to line i of the other, so lines beyond the shorter table have
    // no partner and are left out.
    const size_t count = std::min(references.size(), conversions.size());
    for (size_t i = 0; i < count; ++i) {
        const std::optional<int32_t> n = Format::ParseInt(WhiteSpace::Trim(conversions[i]));
        if (!n || *n < 0 || static_cast<size_t>(*n) >= definitions.size()) {
            continue;
        }
        // The reference line and the definition are joined with nothing between them, so a
        // separator has to come from the reference line itself.
        for (std::string_view part : {references[i], definitions[static_cast<size_t>(*n)]}) {
            for (char c : part) {
                if (c != '\r' && c != '\n') {
                    out += c;
                }
            }
        }
        out += '\n';
    }
    return std::string(WhiteSpace::Trim(out));
}

}  // namespace zorvane
