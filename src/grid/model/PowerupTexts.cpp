/*
 * Serves the power-up texts from one text asset, parsed at the first lookup into a table keyed by
 * text key and language code. The public methods build a key from the kind's name, or use a fly-in
 * key, and let Find choose between the row of the user's language and the English one. They return
 * copies, so nothing handed out depends on the table, which stays until ResetClassState drops it
 * and is then loaded again at the next lookup.
 */
#include "src/grid/model/PowerupTexts.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/AsciiCase.h"
#include "src/language/LocalizationController.h"
#include "src/language/TextSplit.h"

#include <map>
#include <utility>

namespace zorvane {

namespace {

using Rows = std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>>;

// Loaded at first use; the texts never change during a run.
std::optional<Rows> rows;

const bool resetRegistered =
    engine::ClassState::Register("PowerupTexts", &PowerupTexts::ResetClassState);

// Turns the two characters backslash and n into one line break, since a real one would end the
// table line. The four characters a, backslash, n, b become three; a backslash before another
// character or at the end stays as it is.
std::string LineBreaks(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool lineBreak = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
        result += lineBreak ? '\n' : text[i];
        // The bool adds 1 after a match, so the n already consumed is not copied as well.
        i += lineBreak;
    }
    return result;
}

const Rows& Table() {
    if (rows) {
        return *rows;
    }
    // The table exists before the load, so a missing asset leaves it empty and later lookups
    // neither try again nor log again.
    rows.emplace();
    const std::optional<std::string> text = engine::Assets::LoadText("powerup-texts");
    if (!text) {
        LOG_ERROR(PowerupTexts, "the power-up texts are missing");
    }
    std::vector<std::string_view> columns;
    TextSplit::ForEach(text.value_or(""), '\n', [&](std::string_view line) {
        TextSplit::Into(line, '\t', columns);
        // Only lines of exactly four columns count: key, language, first text, second text. If a
        // key and language repeat, the map keeps the first row.
        if (columns.size() == 4 && !line.starts_with('#')) {
            rows->emplace(std::pair(std::string(columns[0]), std::string(columns[1])),
                          std::pair(LineBreaks(columns[2]), LineBreaks(columns[3])));
        }
    });
    return *rows;
}

// The lower-case user-interface code; Spanish has two codes and one row.
std::string Language() {
    const std::string code = AsciiCase::ToLower(LocalizationController::GetLanguage());
    return code == "sp" ? "es" : code;
}

}  // namespace

void PowerupTexts::ResetClassState() {
    rows.reset();
}

// Only a row found under "ar" is shaped; the English fallback and texts meant for speech come back
// as stored.
std::optional<PowerupTexts::Row> PowerupTexts::Find(const std::string& key, bool isShown) {
    const std::string language = Language();
    const auto found = Table().find({key, language});
    if (found != Table().end()) {
        const auto& [first, second] = found->second;
        return language == "ar" && isShown
                   ? Row(ArabicTextFixer::Fix(first, true), ArabicTextFixer::Fix(second, true))
                   : found->second;
    }
    const auto english = Table().find({key, "en"});
    return english == Table().end() ? std::nullopt : std::optional<Row>(english->second);
}

std::optional<std::string> PowerupTexts::CatalogueExplanation(
    SpecialAttackAction::SpecialAttackType kind) {
    const std::optional<Row> row =
        Find("catalogue." + std::string(SpecialAttackAction::NameOf(kind)), true);
    return row ? std::optional(row->second) : std::nullopt;
}

std::optional<PowerupTexts::Explanation> PowerupTexts::StoredExplanation(STORE_POWERUP kind) {
    // The key ends in the enum name, not the product id: BOMB looks up "stored.BOMB".
    const std::optional<Row> row = Find("stored." + std::string(StorePowerups::NameOf(kind)), true);
    return row ? std::optional(Explanation{row->first, row->second}) : std::nullopt;
}

PowerupTexts::Speech PowerupTexts::FlyInSpeech(const Kanji& kanji) {
    // This asks for the language's own row, because Find would fall back to the English spoken row
    // and hide a plain "flyin" row in the user's language.
    const bool isSpoken = Table().contains({"flyin.spoken", Language()});
    // In fly-in rows the first column is the speech language and the second the phrase; with no
    // row at all the phrase is empty and the language "en".
    const Row row = Find(isSpoken ? "flyin.spoken" : "flyin", false).value_or(Row("en", ""));
    std::string phrase = row.second;
    const std::string meaning = kanji.GetFirstMeaning(isSpoken, true);
    // Only the first placeholder is filled; a phrase without one is spoken unchanged.
    if (const size_t at = phrase.find("{meaning}"); at != std::string::npos) {
        phrase.replace(at, std::string_view("{meaning}").size(), meaning);
    }
    return {phrase, row.first};
}

}  // namespace zorvane
