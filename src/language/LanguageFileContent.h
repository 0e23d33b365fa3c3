#pragma once

#include "src/language/LanguageFileHandler.h"

#include <string>
#include <string_view>

namespace zorvane {

// What a downloaded language file must look like before it replaces the one on the device:
// valid UTF-8, not empty (stories may be), at least 9 in 10 lines and the last line with the
// column count of its kind and an integer in its index column, and, when a file of the kind is
// already there, between half and four times its lines. So an error page, an empty reply, a
// cut-off body or another file of the server is refused.
class LanguageFileContent {
  public:
    using FileType = LanguageFileHandler::FileType;

    static size_t ColumnCount(FileType type);
    // The column the readers parse as an integer: the highest kanji of a word, else the index.
    static size_t IndexColumn(FileType type);
    static bool IsAcceptable(FileType type, std::string_view body, std::string_view old = {});

    // The common-word file from a word file: for each reference line whose conversion line
    // names an entry of the word file's definitions (column 3 of its lines with four or more
    // columns), the reference line followed by that definition, CR and LF removed; trimmed.
    static std::string DeriveCommonWords(std::string_view wordFile, std::string_view reference,
                                         std::string_view conversion);
};

}  // namespace zorvane
