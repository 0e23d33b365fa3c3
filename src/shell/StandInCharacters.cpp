/*
 * Parses a two-column table into a map from one code point to its replacement text, and gives that
 * same map to the fonts of four roles.
 */
#include "src/shell/StandInCharacters.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/store/Assets.h"
#include "engine/ui/FontLibrary.h"
#include "src/language/TextDataLoader.h"

#include <unordered_map>

namespace zorvane {

void StandInCharacters::Install() {
    const std::optional<std::string> table = engine::Assets::LoadText("tables/standInCharacters");
    if (!table) {
        LOG_WARNING(StandInCharacters, "the table of stand-in characters is missing");
        return;
    }
    Install(*table);
}

void StandInCharacters::Install(std::string_view table) {
    std::unordered_map<char32_t, std::u32string> map;
    for (const TextDataLoader::Row& row : TextDataLoader::ImportTSV(table, false)) {
        // Rows without exactly two cells, such as blank lines, are skipped and the rest of the
        // table still counts.
        if (row.size() != 2) {
            continue;
        }
        const std::vector<char32_t> standIn = engine::Utf::CodePoints(row[0]);
        const std::vector<char32_t> real = engine::Utf::CodePoints(row[1]);
        // The key must be a single code point, while the replacement may be several. When a key
        // occurs twice, the later row wins.
        if (standIn.size() == 1) {
            map[standIn[0]] = std::u32string(real.begin(), real.end());
        }
    }
    engine::FontLibrary& fonts = engine::FontLibrary::Shared();
    for (const engine::FontRole role : {engine::FontRole::Ui, engine::FontRole::Kanji,
                                        engine::FontRole::AllLiteral, engine::FontRole::Emoji}) {
        fonts.SetSubstitutions(fonts.Role(role), map);
    }
}

}  // namespace zorvane
