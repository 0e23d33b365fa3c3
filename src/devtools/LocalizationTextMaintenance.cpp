/*
 * Moves the game's texts between the localization XML and the forms translators work with:
 * numbered chunks, tab-separated tables and CSV sheets. Methods that change a document load it,
 * edit it in memory and save the result under the output folder as their last step, so input they
 * reject leaves no new document behind. Methods that return a map or a text write no file. The
 * chunk export and OrganizeTranslations share a line layout, as do the table export and
 * AddLanguage with "|" for a line break, so either side must change with the other.
 */
#include "src/devtools/LocalizationTextMaintenance.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "src/language/LocalizationText.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <csv.h>
#include <pugixml.hpp>

#include <array>
#include <set>
#include <sstream>

namespace zorvane {
namespace {

constexpr std::string_view kSeparator = "\n_______________\n";
// Matched by position with the translated files given to OrganizeTranslations: the first file is
// taken as DE, the second as KO and so on.
constexpr std::array<std::string_view, 6> kForeignLanguages = {"DE", "KO",      "PT",
                                                               "RU", "ZH-HANS", "ZH-HANT"};
// The sheet's column order after the key column: entry i names the element filled from cell i + 1.
// Reordering this list without the sheet would put texts under the wrong language.
constexpr std::array<std::string_view, 12> kSheetLanguages = {
    "EN", "JP", "SP", "FR", "DE", "PT", "KO", "RU", "ZH_HANS", "ZH_HANT", "AR", "ID"};

// The search goes on behind the inserted text, so a replacement may contain what it replaces, as
// "&" to "&amp;" does. The searched text must not be empty, or the loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The English text of a chunk item: one line, trimmed.
std::string ChunkText(std::string text) {
    // The pair CR LF is replaced first so that it becomes one space; "a\r\nb" gives "a b", not two
    // spaces.
    text = Replace(Replace(Replace(std::move(text), "\r\n", "\n"), "\n", " "), "\r", " ");
    return std::string(WhiteSpace::Trim(text));
}

// A table cell: no CR, "|" for a line break, no tags (a "<" up to the next ">").
std::string TableText(std::string text) {
    // Removing CR first lets a CR LF pair end up as a single "|".
    text = Replace(Replace(std::move(text), "\r", ""), "\n", "|");
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t open = text.find('<', at);
        const size_t close = open == std::string::npos ? open : text.find('>', open);
        // Reached when no "<" is left or when one is never closed; in both cases the rest is kept
        // as it is. "a<b>c" gives "ac", while "1 < 2" stays whole.
        if (close == std::string::npos) {
            out.append(text, at);
            break;
        }
        out.append(text, at, open - at);
        at = close + 1;
    }
    return out;
}

// Markup characters of a text as escapes; "&" and quotes too, so any text stays a document.
std::string Escape(std::string text) {
    // The ampersand has to go first: done later, it would turn a fresh "&lt;" into "&amp;lt;".
    text = Replace(std::move(text), "&", "&amp;");
    return Replace(Replace(Replace(std::move(text), "<", "&lt;"), ">", "&gt;"), "\"", "&quot;");
}

std::string Write(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The TextKey whose name is key, compared in code (never through a query built from text).
pugi::xml_node FindKey(const pugi::xml_node& section, std::string_view key) {
    // The first key of that name wins. No match gives an empty node, on which pugixml calls such
    // as child() do nothing and return empty nodes again.
    for (pugi::xml_node textKey : section.children("TextKey")) {
        if (key == textKey.attribute("name").value()) {
            return textKey;
        }
    }
    return {};
}

struct CsvRows {
    // Begins with one open row, so the field callback has a row to append to. Each finished row
    // opens the next, which leaves an empty one at the end.
    std::vector<std::vector<std::string>> rows{1};
};

}  // namespace

LocalizationTextMaintenance::LocalizationTextMaintenance(std::filesystem::path outputFolder)
    : outputFolder(std::move(outputFolder)) {}

bool LocalizationTextMaintenance::Save(const std::string& name, std::string_view text) const {
    std::error_code error;
    // The error code is not looked at here, since a folder that could not be made shows up as a
    // failed write right below.
    std::filesystem::create_directories(outputFolder, error);
    if (!engine::AtomicFile::Write(outputFolder / name, text)) {
        LOG_ERROR(LocalizationTextMaintenance, "cannot write {}", (outputFolder / name).string());
        return false;
    }
    return true;
}

// Fills two parallel files per chunk: locA with number, key and text, locB with the bare text for
// translation. Both hold the same items in the same order, so a translated locB can be matched to
// its keys by line.
bool LocalizationTextMaintenance::OutputKeys(std::string_view xmlString, size_t charLimit) const {
    pugi::xml_document document;
    if (!LocalizationText::Load(document, xmlString)) {
        return false;
    }
    std::string chunkA, chunkB, total;
    int chunk = 0;
    int item = 0;
    for (pugi::xml_node textKey : LocalizationText::Section(document).children("TextKey")) {
        for (pugi::xml_node english : textKey.children("EN")) {
            const std::string text = ChunkText(english.text().get());
            // The number runs on across chunks and is not reset with them, so an item has the same
            // number in locAll.txt.
            const std::string itemA = "{" + std::to_string(item++) + "}\t" +
                                      textKey.attribute("name").value() + "\t" + text +
                                      std::string(kSeparator);
            const std::string itemB = text + std::string(kSeparator);
            // The limit counts bytes of the locB text, not characters, and the locA files may
            // exceed it. With a limit of 100 and 90 bytes gathered, an item of 10 still fits,
            // while one of 20 closes the chunk and starts the next. Items are not split, so one
            // longer than the limit makes an oversized chunk.
            if (chunkB.size() + itemB.size() > charLimit) {
                if (!Save("locA_" + std::to_string(chunk) + ".txt", chunkA) ||
                    !Save("locB_" + std::to_string(chunk) + ".txt", chunkB)) {
                    return false;
                }
                ++chunk;
                chunkA.clear();
                chunkB.clear();
            }
            chunkA += itemA;
            total += itemA;
            chunkB += itemB;
        }
    }
    // Writes what is left since the last full chunk, even if there were no items at all. The first
    // failed save stops the rest.
    return Save("locA_" + std::to_string(chunk) + ".txt", chunkA) &&
           Save("locB_" + std::to_string(chunk) + ".txt", chunkB) && Save("locAll.txt", total);
}

std::optional<std::map<std::string, std::string>> LocalizationTextMaintenance::OutputKeysToDic(
    std::string_view xmlString) {
    pugi::xml_document document;
    if (!LocalizationText::Load(document, xmlString)) {
        return std::nullopt;
    }
    std::map<std::string, std::string> texts;
    for (pugi::xml_node textKey : LocalizationText::Section(document).children("TextKey")) {
        for (pugi::xml_node english : textKey.children("EN")) {
            // emplace refuses a name already present, which catches both a second EN in one key
            // and two keys with the same name. The text is stored as it stands, line breaks
            // included.
            if (!texts.emplace(textKey.attribute("name").value(), english.text().get()).second) {
                LOG_ERROR(LocalizationTextMaintenance, "{} has a second English text",
                          textKey.attribute("name").value());
                return std::nullopt;
            }
        }
    }
    return texts;
}

bool LocalizationTextMaintenance::OutputKeysToFile(std::string_view xmlString,
                                                   std::string_view langcode) const {
    pugi::xml_document document;
    if (!LocalizationText::Load(document, xmlString)) {
        return false;
    }
    // Element names are compared in upper case, but the file name keeps the code as given: "ko"
    // reads KO elements and writes loc_ko.txt.
    std::string language(langcode);
    for (char& c : language) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string table;
    for (pugi::xml_node textKey : LocalizationText::Section(document).children("TextKey")) {
        // Cells follow the order of the elements in the document, and the key is written with the
        // EN cell. EN therefore has to stand before the other language for the columns to be key,
        // English, translation. A missing element gives a shorter row, not an empty cell.
        for (pugi::xml_node element : textKey.children()) {
            const std::string_view name = element.name();
            if (name == "EN") {
                table += std::string(textKey.attribute("name").value()) + "\t" +
                         TableText(element.text().get()) + "\t";
            } else if (name == language) {
                table += TableText(element.text().get()) + "\t";
            }
        }
        table += "\n";
    }
    return Save("loc_" + std::string(langcode) + ".txt", table);
}

std::optional<LocalizationTextMaintenance::Translations>
LocalizationTextMaintenance::OrganizeTranslations(std::string_view english,
                                                  const std::vector<std::string>& foreign) {
    const std::vector<std::string_view> englishLines = TextSplit::Parts(english, '\n');
    std::vector<std::vector<std::string_view>> foreignLines;
    for (const std::string& file : foreign) {
        foreignLines.push_back(TextSplit::Parts(file, '\n'));
        // Guards the indexing below, where all files are read at the English line number.
        // Additional lines in a translated file are allowed.
        if (foreignLines.back().size() < englishLines.size()) {
            LOG_ERROR(LocalizationTextMaintenance, "a translated file has too few lines");
            return std::nullopt;
        }
    }
    // A file beyond the sixth would have no language name to go with.
    if (foreign.size() > kForeignLanguages.size()) {
        return std::nullopt;
    }
    Translations translations;
    // Steps by two because an item takes one line and the line of underscores after it takes
    // another. Translated files must keep this layout, or texts would shift to other keys.
    for (size_t j = 0; j < englishLines.size(); j += 2) {
        const std::vector<std::string_view> columns = TextSplit::Parts(englishLines[j], '\t');
        if (columns.size() < 2) {
            return std::nullopt;
        }
        // Column 0 is the running number and column 1 the key. A key that comes twice keeps the
        // texts of its later line.
        auto& languages = translations[std::string(columns[1])];
        for (size_t k = 0; k < foreign.size(); ++k) {
            languages[std::string(kForeignLanguages[k])] = foreignLines[k][j];
        }
    }
    return translations;
}

// Needs an AR text for each key in the document: one key without an entry, or an entry without AR,
// ends the call before anything is saved. Translations for keys the document lacks are ignored.
bool LocalizationTextMaintenance::InputKeys(std::string_view formerXMLString,
                                            const Translations& translations) const {
    pugi::xml_document document;
    if (!LocalizationText::Load(document, formerXMLString)) {
        return false;
    }
    for (pugi::xml_node textKey : LocalizationText::Section(document).children("TextKey")) {
        const auto found = translations.find(textKey.attribute("name").value());
        if (found == translations.end()) {
            LOG_ERROR(LocalizationTextMaintenance, "no translations of {}",
                      textKey.attribute("name").value());
            return false;
        }
        for (std::string_view language : {std::string_view("AR")}) {
            const auto text = found->second.find(std::string(language));
            if (text == found->second.end()) {
                return false;
            }
            // Adds a new element at the end of the key and does not look for an existing AR, which
            // would stay beside it.
            textKey.append_child(std::string(language).c_str()).text().set(text->second.c_str());
        }
    }
    return Save("LocalizationText.xml", Write(document));
}

// Walks both documents side by side and pairs keys and their children by position. Both must hold
// the same keys and elements in the same order, since names on the new side are not compared; one
// inserted key would pair all later ones wrongly.
bool LocalizationTextMaintenance::UpdateKeys(std::string_view origXML, std::string_view newXML,
                                             std::string_view lang) const {
    pugi::xml_document original, changed;
    if (!LocalizationText::Load(original, origXML) || !LocalizationText::Load(changed, newXML)) {
        return false;
    }
    pugi::xml_node newKey = LocalizationText::Section(changed).first_child();
    for (pugi::xml_node textKey = LocalizationText::Section(original).first_child(); textKey;
         textKey = textKey.next_sibling(), newKey = newKey.next_sibling()) {
        pugi::xml_node newChild = newKey.first_child();
        for (pugi::xml_node child = textKey.first_child(); child;
             child = child.next_sibling(), newChild = newChild.next_sibling()) {
            const std::string oldText = child.text().get();
            const std::string newText = newChild.text().get();
            // The language is compared exactly, upper and lower case included. Equal texts are
            // passed over, so the log lists real changes.
            if (lang != child.name() || oldText == newText) {
                continue;
            }
            pugi::xml_node target =
                FindKey(LocalizationText::Section(original), textKey.attribute("name").value())
                    .child(std::string(lang).c_str());
            target.text().set(newText.c_str());
            LOG(LocalizationTextMaintenance, "Orig: {}; New: {}", oldText, newText);
        }
    }
    return Save("Localization_" + std::string(lang) + ".xml", Write(original));
}

// Reads the table into a map first, then goes through the document's keys, so the order of the
// table's lines does not matter and ids unknown to the document have no effect.
bool LocalizationTextMaintenance::AddLanguage(std::string_view origXML,
                                              std::string_view translationCipher,
                                              std::string_view lang, bool isNew, size_t idcol,
                                              size_t transcol) const {
    pugi::xml_document document;
    if (!LocalizationText::Load(document, origXML)) {
        return false;
    }
    std::map<std::string, std::string> table;
    TextSplit::ForEach(translationCipher, '\n', [&](std::string_view line) {
        const std::vector<std::string_view> columns = TextSplit::Parts(line, '\t');
        // Both columns must exist: with idcol 0 and transcol 2 a line needs at least three cells,
        // and shorter ones, blank lines among them, are skipped.
        if (columns.size() > std::max(idcol, transcol)) {
            // The first line of an id wins, as emplace does not overwrite. Turning "|" back into
            // line breaks reverses what the table export does, so a text cannot carry a "|" of its
            // own through.
            table.emplace(
                std::string(columns[idcol]),
                std::string(WhiteSpace::Trim(Replace(std::string(columns[transcol]), "|", "\n"))));
        }
    });
    const std::string language(lang);
    for (pugi::xml_node textKey : LocalizationText::Section(document).children("TextKey")) {
        const std::string key = textKey.attribute("name").value();
        const auto found = table.find(key);
        if (isNew) {
            if (found == table.end()) {
                LOG(LocalizationTextMaintenance, "Key missing: {}", key);
            }
            // A new language gets its element in each key, left empty where the table has no text,
            // so the gaps can be found in the document as well as in the log.
            textKey.append_child(language.c_str())
                .text()
                .set(found == table.end() ? "" : found->second.c_str());
        } else if (pugi::xml_node element = textKey.child(language.c_str());
                   element && found != table.end()) {
            // An update touches existing elements that have a translation; the others keep their
            // text, and no element is added.
            element.text().set(found->second.c_str());
        }
    }
    return Save("Localization_" + language + ".xml", Write(document));
}

// Returns just the TextKey elements, without a root, for the caller to wrap. Malformed CSV gives
// none.
std::optional<std::string> LocalizationTextMaintenance::ConvertGoogleSheetCSV(
    std::string_view csvstring) {
    csv_parser parser;
    // Strict mode makes misplaced quotes an error, and the second flag does the same for a quoted
    // field still open at the end of the text.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        return std::nullopt;
    }
    CsvRows rows;
    // libcsv takes plain function pointers, so the lambdas capture nothing and reach the rows
    // through the data pointer. The length is passed along because the field is not terminated by
    // a null character.
    auto onField = [](void* field, size_t size, void* data) {
        static_cast<CsvRows*>(data)->rows.back().emplace_back(static_cast<char*>(field), size);
    };
    auto onRow = [](int, void* data) { static_cast<CsvRows*>(data)->rows.emplace_back(); };
    // csv_parse returns fewer bytes than it was given when it stops at an error. csv_fini then
    // delivers the last field and row if the text has no final line break, so it must run before
    // the rows are read.
    const bool parsed = csv_parse(&parser, csvstring.data(), csvstring.size(), onField, onRow,
                                  &rows) == csvstring.size() &&
                        csv_fini(&parser, onField, onRow, &rows) == 0;
    csv_free(&parser);
    if (!parsed) {
        return std::nullopt;
    }
    std::string elements;
    // Starts at 1 because row 0 holds the column headings.
    for (size_t row = 1; row < rows.rows.size(); ++row) {
        const std::vector<std::string>& cells = rows.rows[row];
        if (cells.empty()) {
            continue;
        }
        elements += "\t<TextKey name=\"" + Escape(cells[0]) + "\">\n";
        for (size_t i = 0; i < kSheetLanguages.size(); ++i) {
            // A short row still yields all twelve elements: a key with one text fills EN and
            // leaves the other eleven empty. Cells beyond the twelfth language are ignored.
            const std::string text = i + 1 < cells.size() ? cells[i + 1] : std::string();
            const std::string name(kSheetLanguages[i]);
            elements += "\t\t<" + name + ">" + Escape(text) + "</" + name + ">\n";
        }
        elements += "\t</TextKey>\n";
    }
    return elements;
}

std::optional<std::string> LocalizationTextMaintenance::BuiltInDocument(
    std::string_view csvstring) {
    const std::optional<std::string> elements = ConvertGoogleSheetCSV(csvstring);
    pugi::xml_document document;
    // The test for a failed conversion comes first, so the value is not read when there is none.
    if (!elements || !LocalizationText::Load(document,
                                             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                             "<Localization>\n<Section>\n" +
                                                 *elements + "</Section>\n</Localization>\n")) {
        return std::nullopt;
    }
    std::set<std::string, std::less<>> names;
    for (pugi::xml_node textKey : LocalizationText::Section(document).children("TextKey")) {
        // The game would show the duplicate marker in place of a twice-kept key's text.
        if (!names.emplace(textKey.attribute("name").value()).second) {
            LOG_ERROR(LocalizationTextMaintenance, "the key {} is in the table twice",
                      textKey.attribute("name").value());
            return std::nullopt;
        }
        for (pugi::xml_node element = textKey.first_child(); element;) {
            // Fetched before the removal, because a removed node can no longer lead to its
            // sibling.
            const pugi::xml_node next = element.next_sibling();
            // The conversion writes an element for each sheet language, so blank cells arrive here
            // as empty elements and are dropped. A key whose cells are all blank stays, without
            // children.
            if (*element.text().get() == '\0') {
                textKey.remove_child(element);
            }
            element = next;
        }
    }
    return Write(document);
}

}  // namespace zorvane
