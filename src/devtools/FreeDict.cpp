/*
 * Reads a dictd index to find entries in the dictionary text and turns them into tab-free EDICT
 * lines. Both public readers go through ForEachIndexLine, which decodes offset and length. Entries
 * then copies the text as it stands, while ToEdict parses it: the first line gives the headwords,
 * split into kana and other writings, and the later lines give the definitions once tag lines are
 * dropped.
 */
#include "src/devtools/FreeDict.h"

#include "src/devtools/DataText.h"
#include "src/language/JapaneseString.h"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace zorvane {

namespace {

// "[ichi1]  [news2] 会釈 /ipa/" -> "会釈"
std::string HeadwordOf(std::string alternative) {
    // Each pass erases one "[", so the loop ends; an unclosed bracket takes the rest of the text
    // with it.
    for (size_t open; (open = alternative.find('[')) != std::string::npos;) {
        const size_t close = alternative.find(']', open);
        alternative.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    const std::string_view trimmed = DataText::Trim(alternative);
    return std::string(DataText::Trim(trimmed.substr(0, trimmed.find(" /"))));
}

}  // namespace

bool FreeDict::IsTagLine(std::string_view line) {
    if (line.size() < 2 || line.front() != '(' || line.back() != ')') {
        return false;
    }
    // The outer pair must stay open until the last character. "(n, vs)" passes, while "(n) (vs)"
    // is back at depth 0 after its third character and is refused.
    int depth = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        depth += line[i] == '(' ? 1 : line[i] == ')' ? -1 : 0;
        if (depth == 0 && i + 1 < line.size()) {
            return false;
        }
    }
    return true;
}

namespace {

size_t Base64Number(std::string_view digits) {
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The most significant digit comes first: "BA" is 1 * 64 + 0 = 64. Reading stops at the first
    // character outside the alphabet, so a "\r" after the last column does no harm, and an empty
    // field gives 0.
    size_t value = 0;
    for (const char digit : digits) {
        const size_t at = alphabet.find(digit);
        if (at == std::string_view::npos) {
            break;
        }
        value = value * 64 + at;
    }
    return value;
}

// Each index line: headword, offset and length in the dictd base-64 digits; the database's own
// "00-database" lines are no entries.
template <typename Visit>
void ForEachIndexLine(std::string_view indexText, const Visit& visit) {
    for (const std::string& line : DataText::Split(indexText, "\n")) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        if (columns.size() >= 3 && columns[0].rfind("00-database", 0) != 0 &&
            columns[0].rfind("00database", 0) != 0) {
            visit(columns[0], Base64Number(columns[1]), Base64Number(columns[2]));
        }
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> FreeDict::Entries(std::string_view indexText,
                                                                   std::string_view dictText) {
    std::vector<std::pair<std::string, std::string>> entries;
    ForEachIndexLine(indexText, [&](const std::string& headword, size_t offset, size_t length) {
        // substr throws when the offset lies past the end, so such entries are dropped here; a
        // length that runs too far is merely cut short.
        if (offset < dictText.size()) {
            entries.emplace_back(headword, std::string(dictText.substr(offset, length)));
        }
    });
    return entries;
}

std::string FreeDict::ToEdict(std::string_view indexText, std::string_view dictText,
                              bool trailingEntry) {
    // Several index lines can point at the same text. The set folds equal offset and length pairs
    // into one entry and puts the entries in order of offset.
    std::set<std::pair<size_t, size_t>> entries;
    ForEachIndexLine(indexText, [&](const std::string&, size_t offset, size_t length) {
        entries.emplace(offset, length);
    });
    std::string out;
    int entry = 0;
    for (const auto& [offset, length] : entries) {
        if (offset >= dictText.size()) {
            continue;
        }
        const std::vector<std::string> lines =
            DataText::Split(dictText.substr(offset, length), "\n");
        std::vector<std::string> written, kana;
        for (const std::string& alternative : DataText::Split(lines[0], ", ")) {
            const std::string headword = HeadwordOf(alternative);
            if (!headword.empty()) {
                (JapaneseString::isKana(headword) ? kana : written).push_back(headword);
            }
        }
        std::vector<std::string> definitions;
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string_view body = DataText::Trim(lines[i]);
            if (!body.empty() && !IsTagLine(body)) {
                // "/" separates the definitions in an EDICT line, so one inside a definition has
                // to become another character.
                definitions.emplace_back(DataText::ReplaceAll(std::string(body), "/", "|"));
            }
        }
        // Counted before the check below, so an entry that gives no line still uses up its number.
        ++entry;
        if (written.empty() || kana.empty() || definitions.empty()) {
            continue;
        }
        const std::string glosses = DataText::Join(definitions, "/") + "/" +
                                    (trailingEntry ? fmt::format("EntL{}/", entry) : "");
        // With written 会釈, kana えしゃく, definitions "bow" and "nod" and entry 7, the line is "会釈
        // [えしゃく] /bow/nod/EntL7/". All written forms share the first kana reading.
        for (const std::string& headword : written) {
            out += fmt::format("{} [{}] /{}\n", headword, kana.front(), glosses);
        }
    }
    return out;
}

}  // namespace zorvane
