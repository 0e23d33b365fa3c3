#pragma once

#include "src/language/LanguageFileHandler.h"

#include <string>
#include <string_view>

namespace zorvane {

// What a downloaded language file must look like before it replaces the one on the device:
// valid UTF-8, not empty (stories may be), at least 9 in 10 lines and the last line with the
// column count of its kind, so an error page, an empty reply or a cut-off body is refused.
class LanguageFileContent {
  public:
    using FileType = LanguageFileHandler::FileType;

    static size_t ColumnCount(FileType type);
    static bool IsAcceptable(FileType type, std::string_view body);

    // The common-word file from a word file: for each reference line whose conversion line
    // names an entry of the word file's definitions (column 3 of its lines with four or more
    // columns), the reference line followed by that definition, CR and LF removed; trimmed.
    static std::string DeriveCommonWords(std::string_view wordFile, std::string_view reference,
                                         std::string_view conversion);
};

}  // namespace zorvane
