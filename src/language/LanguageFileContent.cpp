#include "src/language/LanguageFileContent.h"

#include "engine/core/Utf.h"
#include "src/language/Format.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>

namespace zorvane {
namespace {

size_t CountColumns(std::string_view line) {
    return static_cast<size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
}

}  // namespace

size_t LanguageFileContent::ColumnCount(FileType type) {
    return type == FileType::WORD_ALL || type == FileType::WORD_COMMON ? 4 : 2;
}

bool LanguageFileContent::IsAcceptable(FileType type, std::string_view body) {
    if (!engine::Utf::IsValid(body)) {
        return false;
    }
    if (WhiteSpace::Trim(body).empty()) {
        return type == FileType::STORIES;
    }
    const size_t columns = ColumnCount(type);
    size_t lines = 0;
    size_t good = 0;
    bool lastGood = false;
    TextSplit::ForEach(WhiteSpace::Trim(body), '\n', [&](std::string_view line) {
        ++lines;
        lastGood = CountColumns(line) >= columns;
        good += lastGood ? 1 : 0;
    });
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
            definitions.push_back(columns[3]);
        }
    });
    const std::vector<std::string_view> references = TextSplit::Parts(reference, '\n');
    const std::vector<std::string_view> conversions = TextSplit::Parts(conversion, '\n');
    std::string out;
    out.reserve(wordFile.size() / 4);
    const size_t count = std::min(references.size(), conversions.size());
    for (size_t i = 0; i < count; ++i) {
        const std::optional<int32_t> n = Format::ParseInt(WhiteSpace::Trim(conversions[i]));
        if (!n || *n < 0 || static_cast<size_t>(*n) >= definitions.size()) {
            continue;
        }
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
