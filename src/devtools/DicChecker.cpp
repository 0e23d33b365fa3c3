/*
 * Compares lists of common words with the loaded dictionary and picks the source lines for those
 * it lacks. The methods pass plain line texts along: CommonWordsOf gives the form GetMissing
 * reads, and the result of GetMissing is what both Create methods take. GetMissing asks the
 * class-wide kanji and word tables, so these must be loaded before it; the other methods work on
 * their arguments alone.
 */
#include "src/devtools/DicChecker.h"

#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"
#include "src/devtools/EdictParser.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/JapaneseString.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace zorvane {

namespace {

// Kana and the tables' kanji only: a character the tables hold as a component alone (其, 云)
// is no kanji a word of the game can hold.
bool IsWrittenWithTheTables(std::string_view word) {
    const std::u16string units = engine::Utf::ToUtf16(word);
    return std::all_of(units.begin(), units.end(), [](char16_t unit) {
        const std::optional<Kanji> k = KanjiControl::CreateKanji(engine::Utf::FromUnit(unit));
        return JapaneseCharacter::isHiragana(unit) || JapaneseCharacter::isKatakana(unit) ||
               (k && k->IsStandalone());
    });
}

}  // namespace

std::string DicChecker::ComparisonForMissing(std::string_view readableRawEdict,
                                             std::string_view missingLines_culled) {
    std::vector<std::string> definitions;
    for (const std::string& culled : DataText::Lines(missingLines_culled)) {
        const std::vector<std::string> columns = DataText::Split(culled, "\t");
        // Column 3 is the fourth, so shorter lines give no definition.
        if (columns.size() >= 4) {
            definitions.push_back(columns[3]);
        }
    }
    std::string out;
    for (const std::string& raw : DataText::Lines(readableRawEdict)) {
        const std::vector<std::string> glosses = DataText::Split(raw, "/");
        // In "word [reading] /gloss/" piece 0 is all before the first slash and piece 1 the first
        // gloss. A line without a slash is searched whole.
        const std::string& first = glosses.size() > 1 ? glosses[1] : glosses[0];
        for (const std::string& definition : definitions) {
            // This is a search for a part, not for a whole word: the definition "cat" also matches
            // the gloss "category".
            if (DataText::Contains(first, definition)) {
                out += raw + "\n";
            }
        }
    }
    return out;
}

std::optional<std::string> DicChecker::WriteComparisonForMissing(
    std::string_view readableRawEdict, std::string_view missingLines_culled) const {
    std::string text = ComparisonForMissing(readableRawEdict, missingLines_culled);
    if (!output.Write("missingLines_RAW_comparison.txt", text)) {
        return std::nullopt;
    }
    return text;
}

std::string DicChecker::GetMissing(std::string_view commonWords) {
    std::string out;
    for (const std::string& line : DataText::Lines(commonWords)) {
        const std::string_view word = DataText::Trim(line);
        // The kanji test also keeps empty lines out, which would pass the test of characters since
        // that accepts a word with no characters.
        if (JapaneseString::hasKanji(word) && !JapaneseWordControl::CreateNewJapaneseWord(word) &&
            IsWrittenWithTheTables(word)) {
            out += std::string(word) + "\n";
        }
    }
    return out;
}

std::string DicChecker::CreateMissingEntries(std::string_view missing,
                                             std::string_view formerEdict) {
    // Grouping by column 0 keeps all lines of a word in their former order, while the output
    // follows the order of the missing words. A word without a former line adds nothing, and one
    // listed twice gets its lines twice.
    std::map<std::string, std::vector<std::string>, std::less<>> linesOf;
    for (const std::string& line : DataText::Lines(formerEdict)) {
        linesOf[DataText::Split(line, "\t")[0]].push_back(line);
    }
    std::string out;
    for (const std::string& word : DataText::Lines(missing)) {
        if (const auto found = linesOf.find(word); found != linesOf.end()) {
            for (const std::string& line : found->second) {
                out += line + "\n";
            }
        }
    }
    return out;
}

std::string DicChecker::CreateRawMissingEntries(std::string_view missing,
                                                std::string_view readableRawEdict) {
    std::map<std::string, int, std::less<>> wanted;
    for (const std::string& word : DataText::Lines(missing)) {
        // Counts how often each word is listed. An empty line adds 0, so a raw line with an empty
        // headword finds the entry but is written zero times.
        wanted[word] += !word.empty();
    }
    std::string out;
    for (const std::string& raw : DataText::Lines(readableRawEdict)) {
        // The headword field ends at the first space; without one, the search gives npos and the
        // whole line is taken.
        const std::string headwords = raw.substr(0, raw.find(' '));
        for (const std::string& alternative : DataText::Split(headwords, ";")) {
            const auto found = wanted.find(EdictParser::StripOutParentheticals(alternative));
            // A word listed twice writes the raw line twice, and a line with two wanted
            // alternatives is written for each of them.
            for (int i = 0; found != wanted.end() && i < found->second; ++i) {
                out += raw + "\n";
            }
        }
    }
    return out;
}

std::string DicChecker::CommonWordsOf(std::string_view rawEdict) {
    std::string out;
    std::set<std::string, std::less<>> seen;
    for (const std::string& line : DataText::Lines(rawEdict)) {
        // The mark may stand anywhere in the line and admits the whole entry, so headwords that do
        // not carry it themselves are listed too.
        if (!DataText::Contains(line, "(P)")) {
            continue;
        }
        const std::string headwords = line.substr(0, line.find(' '));
        for (const std::string& alternative : DataText::Split(headwords, ";")) {
            std::string word = EdictParser::StripOutParentheticals(alternative);
            // The set only tells whether a word is new; the output keeps the order of first
            // appearance.
            if (seen.insert(word).second) {
                out += word + "\n";
            }
        }
    }
    return out;
}

}  // namespace zorvane
