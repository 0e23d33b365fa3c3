/*
 * Swaps or damages the files a test server hands out, in the one way its kind names. Parse turns a
 * word into a kind, and Apply then takes a file's name and real contents and returns the body to
 * send, unchanged where the kind does not concern that file. For six of the kinds Apply sends
 * versions2.txt through Versions, which raises the version numbers; None, BadXml and
 * GameDataParameter leave that file as it is. The kind is the sole state, so calls do not depend
 * on one another.
 */
#include "tools/server/JunkMode.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace zorvane::server {
namespace {

// Parse reads this table, while Names spells the same words out by hand: a new kind needs an entry
// in both, and the array's size raised.
constexpr std::array<std::pair<std::string_view, JunkMode::Kind>, 9> kKinds = {{
    {"none", JunkMode::Kind::None},
    {"html", JunkMode::Kind::HtmlError},
    {"empty", JunkMode::Kind::EmptyBody},
    {"truncated", JunkMode::Kind::TruncatedWords},
    {"cut", JunkMode::Kind::CutWords},
    {"versions", JunkMode::Kind::VersionsAsData},
    {"paths", JunkMode::Kind::PathNames},
    {"badxml", JunkMode::Kind::BadXml},
    {"gamedata", JunkMode::Kind::GameDataParameter},
}};

constexpr std::string_view kErrorPage =
    "<!DOCTYPE html>\n<html><head><title>500 Internal Server Error</title></head>\n"
    "<body><h1>Internal Server Error</h1><p>The server could not complete your request.</p>"
    "</body></html>\n";

// What the versions file says: six tab-separated columns a line, like a word file's four and
// more, but no index in any.
constexpr std::string_view kVersionsList =
    "de\tedict2WordDic_de.txt\tkanjiMeaning_de.txt\tnegKanjiMeaning_de.txt\t1.00\tStories_de.txt\n"
    "en\tedict2WordDic_en.txt\tkanjiMeaning_en.txt\tnegKanjiMeaning_en.txt\t1.01\tStories_en.txt\n"
    "fr\tedict2WordDic_fr.txt\tkanjiMeaning_fr.txt\tnegKanjiMeaning_fr.txt\t1.00\tStories_fr.txt";

// The parts are views into `text`, which must outlive them. Empty parts are kept, so columns hold
// their positions: "a\t\tb" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// The two lists are .txt files as well, so they are excluded by name; the XML document drops out
// by its ending.
bool IsDataFile(std::string_view name) {
    return name != "versions2.txt" && name != "textbooklist.txt" && name.ends_with(".txt");
}

}  // namespace

// The match is exact, case included. An unknown word gives nullopt, which keeps it apart from a
// plain "none".
std::optional<JunkMode::Kind> JunkMode::Parse(std::string_view name) {
    for (const auto& [text, kind] : kKinds) {
        if (text == name) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string_view JunkMode::Names() {
    return "none, html, empty, truncated, cut, versions, paths, badxml, gamedata";
}

bool JunkMode::AnnouncesLength(std::string_view fileName) const {
    return kind != Kind::CutWords || !fileName.starts_with("edict2WordDic_");
}

// Parameters.txt does not count as language data here, so the kinds that replace data files leave
// it real.
std::string JunkMode::Apply(std::string_view fileName, std::string body) const {
    const bool languageData = IsDataFile(fileName) && fileName != "Parameters.txt";
    switch (kind) {
        case Kind::None:
            return body;
        case Kind::HtmlError:
        case Kind::EmptyBody:
        case Kind::TruncatedWords:
        case Kind::CutWords:
        case Kind::VersionsAsData:
        case Kind::PathNames:
            // This comes before the kind checks, since all six kinds in this group need the raised
            // versions.
            if (fileName == "versions2.txt") {
                return Versions(body);
            }
            if (kind == Kind::HtmlError && languageData) {
                return std::string(kErrorPage);
            }
            if (kind == Kind::EmptyBody && languageData) {
                return {};
            }
            if (kind == Kind::VersionsAsData && languageData) {
                return std::string(kVersionsList);
            }
            // With the 11 bytes "1\tab\tcd\tef\n" the search starts at 5, finds the tab at 7 and
            // keeps 8 bytes, ending in "cd\t".
            if (kind == Kind::TruncatedWords && fileName.starts_with("edict2WordDic_")) {
                // Half the file, then on to just after the next tab: the last line stops short.
                const size_t tab = body.find('\t', body.size() / 2);
                body.resize(tab == std::string::npos ? body.size() / 2 : tab + 1);
            }
            // For 100 bytes the search runs back from 75; a newline at 70 keeps 71 bytes. With no
            // newline there, npos + 1 wraps to 0 and the body becomes empty.
            if (kind == Kind::CutWords && fileName.starts_with("edict2WordDic_")) {
                // Three quarters of the file, ending after a whole line.
                body.resize(body.rfind('\n', body.size() / 4 * 3) + 1);
            }
            return body;
        case Kind::BadXml:
            // The text stops after TextKey, leaving Section and Localization unclosed.
            if (fileName == "LocalizationText.xml") {
                return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Localization><Section>"
                       "<TextKey name=\"continue\"><EN>Broken</EN></TextKey>";
            }
            return body;
        case Kind::GameDataParameter:
            if (fileName == "Parameters.txt") {
                return "gameData\tstring\tjunk\ndata\tstring\tjunk\nglobal_debug\tint\t1\n"
                       "locver\tfloat\tNaN\nvolume\tfloat\tInfinity\n"
                       "androidSpeechRate\tfloat\t0.8\n";
            }
            return body;
    }
    // Every listed kind returns inside the switch; this covers a value outside the enum.
    return body;
}

// Every listed language one version up; with PathNames its file names climb out of the folder.
std::string JunkMode::Versions(std::string_view body) const {
    std::string out;
    for (std::string_view line : Split(body, '\n')) {
        std::vector<std::string_view> columns = Split(line, '\t');
        if (!out.empty()) {
            out += '\n';
        }
        // A line this short is copied as it stands, which also keeps the reads up to columns[5] in
        // range.
        if (columns.size() < 6 || columns[1].empty()) {
            out += line;
            continue;
        }
        // from_chars leaves 0 in place when the column is no number, so such a line announces 1;
        // "1.5" becomes 2.5.
        double version = 0;
        std::from_chars(columns[4].data(), columns[4].data() + columns[4].size(), version);
        const std::string raised = fmt::format("{}", version + 1);
        if (kind == Kind::PathNames) {
            // The climbs differ by column: one level, two levels, an encoded slash, and a fixed
            // target that replaces the sixth column.
            out += fmt::format("{0}\t../{1}\t../../{2}\t..%2F{3}\t{4}\t../settings.ini", columns[0],
                               columns[1], columns[2], columns[3], raised);
        } else {
            out += fmt::format("{}\t{}\t{}\t{}\t{}\t{}", columns[0], columns[1], columns[2],
                               columns[3], raised, columns[5]);
        }
    }
    return out;
}

}  // namespace zorvane::server
