/*
 * Turns tab-separated lines of language code and version into a small list searched linearly, and
 * back into text. Read normalizes and filters what it parses, while Set and AddIfAbsent store the
 * code as given. Both look for the code before appending, so each code has one entry.
 */
#include "src/language/LanguageVersions.h"

#include "src/language/AsciiCase.h"
#include "src/language/Format.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <cmath>

namespace zorvane {
namespace {

// The shortest general form that reads back to the same float.
std::string Shortest(float version) {
    // For 1.01f, one and two digits give "1", which reads back as a different float; three give
    // "1.01", which is returned.
    for (int digits = 1; digits < 9; ++digits) {
        std::string text = Format::General(version, digits);
        if (Format::ParseFloat(text) == version) {
            return text;
        }
    }
    // Nine significant digits identify every finite float, so this needs no read-back test.
    return Format::General(version, 9);
}

}  // namespace

bool LanguageVersions::IsDataLanguage(std::string_view code) {
    return std::find(dataLanguages.begin(), dataLanguages.end(), code) != dataLanguages.end();
}

void LanguageVersions::Read(std::string_view text) {
    TextSplit::ForEach(TextSplit::Head(text, '\n', maxLines), '\n', [this](std::string_view line) {
        const std::vector<std::string_view> columns = TextSplit::Parts(line, '\t');
        // Blank lines and lines without a tab end here; columns after the second are ignored.
        if (columns.size() < 2) {
            return;
        }
        const std::string code = AsciiCase::ToLower(WhiteSpace::Trim(columns[0]));
        const std::optional<float> version = Format::ParseFloat(WhiteSpace::Trim(columns[1]));
        // Lower-casing lets "ZH_Hans" match, but "zh-Hans" with a hyphen is dropped.
        if (IsDataLanguage(code) && version && std::isfinite(*version)) {
            AddIfAbsent(code, *version);
        }
    });
}

std::string LanguageVersions::Text() const {
    // Codes are stored trimmed and versions hold no blanks, so lines joined need no trimming.
    std::string text;
    for (const auto& [code, version] : entries) {
        if (!text.empty()) {
            text += '\n';
        }
        text += code + "\t" + Shortest(version);
    }
    return text;
}

bool LanguageVersions::Contains(std::string_view code) const {
    return std::any_of(entries.begin(), entries.end(),
                       [code](const auto& entry) { return entry.first == code; });
}

float LanguageVersions::Get(std::string_view code) const {
    for (const auto& [known, version] : entries) {
        if (known == code) {
            return version;
        }
    }
    // A stored version can also be 0; Contains tells the two cases apart.
    return 0;
}

void LanguageVersions::Set(std::string_view code, float version) {
    for (auto& [known, stored] : entries) {
        if (known == code) {
            // Overwriting in place keeps the entry's position in Text.
            stored = version;
            return;
        }
    }
    entries.emplace_back(std::string(code), version);
}

void LanguageVersions::AddIfAbsent(std::string_view code, float version) {
    if (!Contains(code)) {
        entries.emplace_back(std::string(code), version);
    }
}

}  // namespace zorvane
