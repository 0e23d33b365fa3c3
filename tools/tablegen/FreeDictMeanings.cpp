#include "tools/tablegen/FreeDictMeanings.h"

#include "src/devtools/DataText.h"
#include "src/devtools/FreeDict.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zorvane {

namespace {

// The usage notes FreeDict puts before a translation ("Note: humble (kenjougo) language(1) ..."),
// longest first so that a note is never cut at a shorter one it begins with.
constexpr std::array<std::string_view, 18> notes = {
    "honorific or respectful (sonkeigo) language",
    "word usually written using kana alone",
    "onomatopoeic or mimetic word",
    "vulgar expression or word",
    "polite (teineigo) language",
    "humble (kenjougo) language",
    "female term or language",
    "male term or language",
    "familiar language",
    "colloquialism",
    "obsolete term",
    "obscure term",
    "abbreviation",
    "derogatory",
    "yojijukugo",
    "sensitive",
    "archaism",
    "slang",
};

// Grammatical marks of a German noun and the like: "(m) Mond", "(f) Sonne".
constexpr std::array<std::string_view, 6> marks = {"(m) ", "(f) ", "(n) ", "(pl) ", "(m)", "(f)"};

// Without leading "{...}" cross-references, "[...]" field tags and a usage note; none when the
// note is not one of those known.
std::optional<std::string> WithoutLeadingNotes(std::string text) {
    for (bool changed = true; changed;) {
        changed = false;
        text = std::string(DataText::Trim(text));
        for (const auto& [open, close] : {std::pair{'{', '}'}, std::pair{'[', ']'}}) {
            if (text.starts_with(open) && text.find(close) != std::string::npos) {
                text.erase(0, text.find(close) + 1);
                changed = true;
            }
        }
        if (text.starts_with("Note:")) {
            text = std::string(DataText::Trim(text.substr(5)));
            const auto note = std::find_if(notes.begin(), notes.end(),
                                           [&](std::string_view n) { return text.starts_with(n); });
            if (note == notes.end()) {
                return std::nullopt;
            }
            text.erase(0, note->size());
            changed = true;
        }
    }
    return text;
}

// The items of a sense, cut at ", " outside parentheses.
std::vector<std::string> Items(std::string_view sense) {
    std::vector<std::string> items;
    std::string item;
    int depth = 0;
    for (size_t i = 0; i < sense.size(); ++i) {
        const char c = sense[i];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth == 0 && c == ',' && i + 1 < sense.size() && sense[i + 1] == ' ') {
            items.push_back(item);
            item.clear();
            ++i;
            continue;
        }
        item += c;
    }
    items.push_back(item);
    return items;
}

// Where the next numbered sense "(2)" or "(1)" begins, from `from` on.
size_t NextSense(std::string_view text, size_t from) {
    for (size_t at = text.find('(', from); at != std::string_view::npos;
         at = text.find('(', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        if (end > at + 1 && end < text.size() && text[end] == ')') {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<std::string> FreeDictMeanings::FirstSense(std::string_view translation) {
    const std::optional<std::string> text = WithoutLeadingNotes(std::string(translation));
    if (!text) {
        return {};
    }
    std::string_view rest = *text;
    if (NextSense(rest, 0) == 0) {
        rest.remove_prefix(rest.find(')') + 1);
    }
    std::string sense(rest.substr(0, NextSense(rest, 0)));
    std::vector<std::string> meanings;
    for (std::string item : Items(sense)) {
        for (const std::string_view mark : marks) {
            item = DataText::ReplaceAll(item, mark, "");
        }
        // A ";" would split the meaning in two; tabs and line breaks would break the table.
        for (const auto& [from, to] :
             {std::pair{";", ","}, std::pair{"\t", " "}, std::pair{"\r", " "}}) {
            item = DataText::ReplaceAll(item, from, to);
        }
        const std::string trimmed(DataText::Trim(item));
        if (!trimmed.empty() && !trimmed.ends_with(',') &&
            std::find(meanings.begin(), meanings.end(), trimmed) == meanings.end()) {
            meanings.push_back(trimmed);
        }
    }
    return meanings;
}

std::map<std::string, std::string, std::less<>> FreeDictMeanings::Of(
    std::string_view indexText, std::string_view dictText,
    const std::set<std::string, std::less<>>& characters) {
    std::map<std::string, std::vector<std::string>, std::less<>> senses;
    for (const auto& [headword, entry] : FreeDict::Entries(indexText, dictText)) {
        if (!characters.count(headword)) {
            continue;
        }
        // The translation is the entry's last line; the lines before are headwords and tags.
        std::vector<std::string> lines = DataText::Split(entry, "\n");
        while (!lines.empty() && DataText::Trim(lines.back()).empty()) {
            lines.pop_back();
        }
        if (lines.size() < 2 || FreeDict::IsTagLine(DataText::Trim(lines.back()))) {
            continue;
        }
        std::vector<std::string>& meanings = senses[headword];
        for (std::string& meaning : FirstSense(lines.back())) {
            if (std::find(meanings.begin(), meanings.end(), meaning) == meanings.end()) {
                meanings.push_back(std::move(meaning));
            }
        }
    }
    std::map<std::string, std::string, std::less<>> meanings;
    for (const auto& [character, list] : senses) {
        if (!list.empty()) {
            meanings.emplace(character, DataText::Join(list, "; "));
        }
    }
    return meanings;
}

}  // namespace zorvane
