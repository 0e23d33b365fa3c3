#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The data server's versions file: per line a data-language code, the server names of the
// word, kanji and component files, a version and the stories file's name (TAB-separated,
// CRLF or LF). File names are taken only as plain names, so no request leaves the folder.
class ServerVersions {
  public:
    struct Line {
        std::string text;  // the line as received, for messages
        std::string code;  // trimmed, lower-case
        // Set when the line has every column and a finite version.
        std::optional<float> version;
        // Set (with the names) when every file name is a plain name.
        bool plainNames = false;
        std::string wordFile, kanjiFile, negKanjiFile, storiesFile;
        std::string versionField;  // column 4 as received, for messages
    };

    // The first LanguageVersions::maxLines lines.
    static std::vector<Line> Parse(std::string_view text);
    // Letters, digits and "._-", not only dots.
    static bool IsPlainName(std::string_view name);
};

}  // namespace zorvane
