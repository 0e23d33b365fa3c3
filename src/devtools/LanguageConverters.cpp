/*
 * Turns word lists of several layouts into tab-separated dictionary files, and syllable lists into
 * lookup tables. Most converters split the text into lines and fields, gather maps by id or word,
 * join them and write one file at the end, so bad input found on the way leaves no half-written
 * file. Those that go through Fields give up at the first short line, while ConvertSeiwa and the
 * syllable readers skip lines that don't fit.
 */
#include "src/devtools/LanguageConverters.h"

#include "engine/core/Log.h"
#include "src/devtools/DataText.h"
#include "src/language/JSONNode.h"
#include "src/language/JapaneseString.h"
#include "src/language/StringUtility.h"

#include <fmt/format.h>

namespace zorvane {

namespace {

std::vector<std::string> Fields(const std::string& line, size_t least, std::string& error) {
    std::vector<std::string> fields = DataText::Split(line, "\t");
    // An empty result is the sign of failure, which is why the fields are cleared and callers test
    // for empty(). A blank line has too few fields as well, so a caller that needs two or more
    // fails on it.
    if (fields.size() < least) {
        error = fmt::format("a line with fewer than {} fields: {}", least, line);
        fields.clear();
    }
    return fields;
}

// The lines after the header of a trimmed table.
std::vector<std::string> Body(std::string_view text) {
    // Trimming comes first so that a line break at the end of the text does not leave an empty
    // last row.
    std::vector<std::string> lines = DataText::Split(DataText::Trim(text), "\n");
    if (!lines.empty()) {
        lines.erase(lines.begin());
    }
    return lines;
}

// Word -> meaning words of a meaning list's lines (field 1 cut at ";", each part at " ").
std::vector<std::string> MeaningWords(std::string_view meaningList) {
    // Words stay in list order and repeats are kept, so a word used in two meanings comes out
    // twice. A second field of "to eat;food" gives "to", "eat" and "food".
    std::vector<std::string> words;
    for (const std::string& line : DataText::Split(meaningList, "\n")) {
        const std::vector<std::string> fields = DataText::Split(line, "\t");
        if (fields.size() < 2) {
            continue;
        }
        for (const std::string& part : DataText::Split(fields[1], ";")) {
            for (std::string& word : DataText::Split(part, " ")) {
                words.push_back(std::move(word));
            }
        }
    }
    return words;
}

std::map<std::string, std::string, std::less<>> IndexedSyllables(std::string_view list) {
    std::map<std::string, std::string, std::less<>> syllables;
    for (const std::string& line : DataText::Split(list, "\n")) {
        const std::vector<std::string> fields = DataText::Split(line, "\t");
        // Lines without exactly two fields are passed over, and the first line for a word wins.
        if (fields.size() == 2) {
            syllables.emplace(fields[0], fields[1]);
        }
    }
    return syllables;
}

}  // namespace

bool LanguageConverters::IsArabic(std::string_view text) {
    return StringUtility::IsAllArabic(text);
}

bool LanguageConverters::ParseArabicDictionary(std::string_view arja_word,
                                               std::string_view arja_translation,
                                               std::string& error) const {
    // Joins two tables by id. With the translation line "1, 7, 3", the word line "7, X, 1" and the
    // word line "3, Y, 0", Japanese word X gets Arabic word Y and the output line is "X, Y", with
    // tabs between the fields.
    std::map<std::string, std::vector<std::string>> arabicOf;  // Japanese id -> Arabic ids
    for (const std::string& line : DataText::Split(arja_translation, "\n")) {
        const std::vector<std::string> fields = Fields(line, 3, error);
        if (fields.empty()) {
            return false;
        }
        arabicOf[fields[1]].push_back(fields[2]);
    }
    std::map<std::string, std::string> arabic;
    // The map would sort by id text, so the words are kept in a vector as well, and japaneseIds
    // serves just to notice repeats.
    std::vector<std::pair<std::string, std::string>> japanese;  // in list order
    std::map<std::string, bool> japaneseIds;
    for (const std::string& line : DataText::Split(arja_word, "\n")) {
        const std::vector<std::string> fields = Fields(line, 3, error);
        if (fields.empty()) {
            return false;
        }
        const bool isArabic = DataText::Trim(fields[2]) == "0";
        // The emplace calls do the storing as well as the test. Each language has its own set of
        // ids, so one id may occur once as Arabic and once as Japanese.
        const bool repeated = isArabic ? !arabic.emplace(fields[0], fields[1]).second
                                       : !japaneseIds.emplace(fields[0], true).second;
        if (repeated) {
            error = (isArabic ? "AR: Already contained! " : "JA: Already contained! ") + line;
            return false;
        }
        if (!isArabic) {
            japanese.emplace_back(fields[0], fields[1]);
        }
    }
    std::string out;
    for (const auto& [id, word] : japanese) {
        const auto ids = arabicOf.find(id);
        // A Japanese word with no translation line at all stops the conversion, while a single
        // unknown Arabic id below is logged and left out.
        if (ids == arabicOf.end()) {
            error = "no translation list for Japanese id " + id;
            return false;
        }
        // Only the words found are joined, so a missing last id leaves no trailing ";".
        std::vector<std::string> words;
        for (const std::string& arabicId : ids->second) {
            const auto found = arabic.find(arabicId);
            if (found == arabic.end()) {
                LOG(LanguageConverters, "Key not found: {}", arabicId);
            } else {
                words.push_back(found->second);
            }
        }
        // A word whose ids were all unknown still gets its line, with an empty second column.
        out += word + "\t" + DataText::Join(words, ";") + "\n";
    }
    return output.Write("arja_kd.txt", out);
}

std::optional<int> LanguageConverters::CreateArabicEdict(std::string_view arja_v1,
                                                         std::string_view edict_en,
                                                         std::string& error) const {
    std::map<std::string, std::string> arabicOf;
    for (const std::string& line : DataText::Split(arja_v1, "\n")) {
        const std::vector<std::string> fields = Fields(line, 2, error);
        if (fields.empty()) {
            return std::nullopt;
        }
        // Different entries can shrink to the same key once the parentheticals are gone. Their
        // translations are then joined: A and then B under one key give "A;B".
        const std::string key = StringUtility::RemoveParentheticals(fields[0], true);
        const auto [at, added] = arabicOf.emplace(key, fields[1]);
        if (!added) {
            at->second += ";" + fields[1];
        }
    }
    std::string out;
    int counter = 0;
    for (const std::string& line : DataText::Split(edict_en, "\n")) {
        const std::vector<std::string> fields = Fields(line, 3, error);
        if (fields.empty()) {
            return std::nullopt;
        }
        const auto found = arabicOf.find(fields[0]);
        // Adds 1 for a match and 0 otherwise; the sum is what the caller gets back.
        counter += found != arabicOf.end();
        // Each input line gives one output line with its first three fields, and the fourth stays
        // empty when there is no Arabic, so the column count does not vary.
        out += fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" +
               (found == arabicOf.end() ? "" : found->second) + "\n";
    }
    LOG(LanguageConverters, "AR Counter={}", counter);
    if (!output.Write("edict2WordDic_ar.txt", out)) {
        return std::nullopt;
    }
    return counter;
}

LanguageConverters::Map LanguageConverters::ConvertSeiwa(std::string_view text, int litIndex,
                                                         int esIndex) {
    Map map;
    for (const std::string& line : Body(text)) {
        const std::vector<std::string> fields = DataText::Split(line, "\t");
        // Testing the larger column number covers both reads below, provided neither number is
        // negative.
        if (static_cast<size_t>(std::max(litIndex, esIndex)) >= fields.size()) {
            continue;
        }
        const std::string literal(DataText::Trim(fields[static_cast<size_t>(litIndex)]));
        // Entries written without kanji are left out of the map.
        if (!JapaneseString::hasKanji(literal)) {
            continue;
        }
        const std::string value(DataText::Trim(fields[static_cast<size_t>(esIndex)]));
        // The earlier value is logged before Set is called for the same word, while the pointer
        // still shows the old text.
        if (const std::string* earlier = map.Find(literal)) {
            LOG(LanguageConverters, "{}\t{}\n{}", literal, *earlier, line);
        }
        map.Set(literal, value);
    }
    LOG(LanguageConverters, "jpes count={}", map.Count());
    return map;
}

std::optional<LanguageConverters::Map> LanguageConverters::ConvertCJKX(std::string_view cjkx_trans,
                                                                       std::string_view cjkx_word,
                                                                       const std::string& langcode,
                                                                       int cjkcode,
                                                                       std::string& error) const {
    // Works in three steps: sort the word rows into CJK words and others, gather the translation
    // ids for each CJK id, then join them. With cjkcode 1, the rows "5, 猫, 1" and "9, gato, 2" and
    // the translation "1, 5, 9" give "猫, gato", tab-separated.
    Map cjkIds;                                // CJK word -> id, in list order
    std::map<std::string, std::string> other;  // id -> other-language word
    for (const std::string& line : Body(cjkx_word)) {
        const std::vector<std::string> fields = Fields(line, 3, error);
        if (fields.empty()) {
            return std::nullopt;
        }
        const bool isCjk = fields[2] == std::to_string(cjkcode);
        // CJK entries are checked by word and the others by id, since those are the keys they are
        // stored under. The emplace also stores the other-language word, while the CJK word is
        // stored after the check.
        const bool repeated =
            isCjk ? cjkIds.Contains(fields[1]) : !other.emplace(fields[0], fields[1]).second;
        if (repeated) {
            error = "a repeated entry: " + line;
            return std::nullopt;
        }
        if (isCjk) {
            cjkIds.Set(fields[1], fields[0]);
        }
    }
    std::map<std::string, std::vector<std::string>> translations;
    for (const std::string& line : Body(cjkx_trans)) {
        const std::vector<std::string> fields = Fields(line, 3, error);
        if (fields.empty()) {
            return std::nullopt;
        }
        translations[fields[1]].push_back(fields[2]);
    }
    Map result;
    std::string out;
    for (const auto& [word, id] : cjkIds) {
        const auto ids = translations.find(id);
        // Here a word without translations is skipped, unlike in ParseArabicDictionary, and ids
        // with no known word are passed over without a log line.
        if (ids == translations.end()) {
            continue;
        }
        std::vector<std::string> words;
        for (const std::string& otherId : ids->second) {
            if (const auto found = other.find(otherId); found != other.end()) {
                words.push_back(found->second);
            }
        }
        const std::string joined = DataText::Join(words, "; ");
        // Keeps words whose ids all failed to resolve out of both the file and the returned map.
        if (!joined.empty()) {
            out += word + "\t" + joined + "\n";
            result.Set(word, joined);
        }
    }
    if (!output.Write("ja" + langcode + "dic.txt", out)) {
        return std::nullopt;
    }
    return result;
}

bool LanguageConverters::ConvertCJKX_table(std::string_view cjkx_tsv, const std::string& langcode,
                                           int cjk_col, int x_col, std::string& error) const {
    std::string out;
    // No header is taken off here, so the first line is converted like the rest.
    for (const std::string& line : DataText::Split(DataText::Trim(cjkx_tsv), "\n")) {
        const std::vector<std::string> fields =
            Fields(line, static_cast<size_t>(std::max(cjk_col, x_col)) + 1, error);
        if (fields.empty()) {
            return false;
        }
        const std::string& cjk = fields[static_cast<size_t>(cjk_col)];
        // Keeps the first of several writings: "会う/逢う" gives "会う", and a field without "/" is
        // taken whole.
        out += std::string(DataText::Trim(cjk.substr(0, cjk.find('/')))) + "\t" +
               fields[static_cast<size_t>(x_col)] + "\n";
    }
    return output.Write("ja" + langcode + "dic.txt", DataText::Trim(out));
}

bool LanguageConverters::ConvertCJKX_json(const std::vector<std::string>& jsonFiles,
                                          const std::string& langcode, std::string& error) const {
    std::string out;
    for (const std::string& file : jsonFiles) {
        // Each string is the JSON text itself, not a path. One that does not parse ends the
        // conversion before anything is written.
        const JSONReadResult read = JSONNode::Parse(file);
        if (!read.node) {
            error = "not JSON: " + read.error;
            return false;
        }
        const JSONNode translations = (*read.node)["translations"];
        // The IsArray test comes first in the condition, so a "translations" of another kind adds
        // no lines.
        for (int i = 0; translations.IsArray() && i < translations.Count(); ++i) {
            const JSONNode element = translations[i];
            std::vector<std::string> others;
            const JSONNode list = element["P"];
            for (int j = 0; list.IsArray() && j < list.Count(); ++j) {
                others.push_back(list[j]["p"].Value().value_or(""));
            }
            // An element {"p":"猫","P":[{"p":"cat"},{"p":"kitty"}]} becomes "猫", a tab and "cat /
            // kitty". A missing text counts as empty.
            out += element["p"].Value().value_or("") + "\t" + DataText::Join(others, " / ") + "\n";
        }
    }
    return output.Write("ja" + langcode + "dic.txt", DataText::Trim(out));
}

bool LanguageConverters::CreateSyllableList(std::string_view rawSyllables) const {
    std::string out;
    for (const std::string& line : DataText::Split(rawSyllables, "\n")) {
        // The joined spelling is the key and the divided one the value: "ta;be" gives "tabe", a
        // tab and "ta;be". IndexedSyllables reads this layout back.
        out += DataText::ReplaceAll(line, ";", "") + "\t" + line + "\n";
    }
    return output.Write("indexedSyllables.txt", out);
}

bool LanguageConverters::CreateRelevantSyllableList(std::string_view indexedSyllables,
                                                    std::string_view meaningList) const {
    const auto syllables = IndexedSyllables(indexedSyllables);
    std::string out;
    // Follows the meaning list and not the syllable table, so a word that occurs twice there is
    // written twice.
    for (const std::string& word : MeaningWords(meaningList)) {
        if (const auto found = syllables.find(word); found != syllables.end()) {
            out += word + "\t" + found->second + "\n";
        }
    }
    return output.Write("RelevantIndexedSyllables.txt", out);
}

bool LanguageConverters::CreateMissingSyllableList(std::string_view indexedSyllables,
                                                   std::string_view meaningList,
                                                   std::string_view negMeaningList) const {
    const auto syllables = IndexedSyllables(indexedSyllables);
    std::string found, missing;
    for (const std::string& word :
         MeaningWords(std::string(meaningList) + "\n" + std::string(negMeaningList))) {
        if (const auto at = syllables.find(word); at != syllables.end()) {
            found += word + "\t" + at->second + "\n";
        } else {
            // Missing words keep the two-column layout with the second column empty.
            missing += word + "\t\n";
        }
    }
    // The second file is not attempted when the first cannot be written.
    return output.Write("FoundSyllables.txt", found) &&
           output.Write("MissingSyllables.txt", missing);
}

}  // namespace zorvane
