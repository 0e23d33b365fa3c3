#pragma once

#include <string>
#include <string_view>

namespace engine {

// Unicode's simple case folding (one code point for one), the same on every machine and in
// every locale, so a search for "ÉTÉ", "Été" or "été" finds the same text, and "Σ" finds "ς".
// The table is generated at build time from Unicode's CaseFolding.txt.
class CaseFolding {
  public:
    static char32_t Fold(char32_t codePoint);
    // Invalid UTF-8 reads as U+FFFD, as everywhere in engine::Utf.
    static std::string Fold(std::string_view utf8);
    // Appends the folded text; the search index folds many texts into one buffer.
    static void AppendFolded(std::string_view utf8, std::string& out);
};

}  // namespace engine
