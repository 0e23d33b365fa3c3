/*
 * Reads a tab-separated versions list into one Line per text line, in order, without dropping a
 * malformed one. What cannot be read is left unset instead: the version and the four names are
 * filled independently, so a caller has to check both before using a line.
 */
#include "src/language/ServerVersions.h"

#include "src/language/AsciiCase.h"
#include "src/language/Format.h"
#include "src/language/LanguageVersions.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

bool ServerVersions::IsPlainName(std::string_view name) {
    const bool allowed = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
    // An empty name passes all_of and is refused here, together with "." and "..", which would
    // name a folder.
    return allowed && name.find_first_not_of('.') != std::string_view::npos;
}

std::vector<ServerVersions::Line> ServerVersions::Parse(std::string_view text) {
    std::vector<Line> lines;
    std::vector<std::string_view> columns;
    TextSplit::ForEach(
        TextSplit::Head(text, '\n', LanguageVersions::maxLines), '\n', [&](std::string_view raw) {
            if (raw.ends_with('\r')) {
                raw.remove_suffix(1);
            }
            TextSplit::Into(raw, '\t', columns);
            Line line;
            line.text = raw;
            line.code = AsciiCase::ToLower(WhiteSpace::Trim(columns[0]));
            // Five columns are enough to quote the version field, while a version is parsed only
            // when the sixth, the stories name, is there too.
            if (columns.size() >= 5) {
                line.versionField = columns[4];
            }
            if (columns.size() >= 6) {
                const std::optional<float> version =
                    Format::ParseFloat(WhiteSpace::Trim(columns[4]));
                if (version && std::isfinite(*version)) {
                    line.version = *version;
                }
                line.plainNames = IsPlainName(columns[1]) && IsPlainName(columns[2]) &&
                                  IsPlainName(columns[3]) && IsPlainName(columns[5]);
                // One bad name leaves all four empty, so a partial set is never stored.
                if (line.plainNames) {
                    line.wordFile = columns[1];
                    line.kanjiFile = columns[2];
                    line.negKanjiFile = columns[3];
                    line.storiesFile = columns[5];
                }
            }
            lines.push_back(std::move(line));
        });
    return lines;
}

}  // namespace zorvane
