/*
 * Converts dictionary texts: it draws headwords and glosses out of XML, puts better definitions
 * into tab-separated files, packs definitions into numbered chunks for translation, matches the
 * lines of two word files, and lists where kanji components appear. The XML helpers walk a tree by
 * calling themselves on each child, and ProcessJMDict combines them. The writing methods build
 * their whole result in memory and pass it to output.Write last, so input refused on the way
 * leaves no file from that call.
 */
#include "src/devtools/WordKanjiConverters.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"
#include "src/language/OrderedMap.h"
#include "src/language/TextSplit.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

namespace zorvane {

namespace {

// Gathers the text of the whole subtree in document order: "a", a child element holding "b", then
// "c" gives "abc".
std::string InnerText(const pugi::xml_node& node) {
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
        text += child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata
                    ? std::string(child.value())
                    : InnerText(child);
    }
    return text;
}

// Characters as the translator counts them (UTF-16 units), read off the UTF-8 bytes: one for
// every sequence, two for a four-byte one (a stray continuation byte counts for nothing).
size_t Utf16Units(std::string_view text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // "酪" is the bytes E9 85 AA: the first adds 1 and the two continuation bytes add nothing.
        // An emoji of four bytes adds 2, as it needs a surrogate pair.
        units += (byte & 0xC0) != 0x80 ? (byte >= 0xF0 ? 2 : 1) : 0;
    }
    return units;
}

// The number must fill the whole text: "-45" is read, while "12a", " 12", an empty text and a
// value too large for int give nothing.
std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value)
                                                                    : std::nullopt;
}

// Shared body of both UpdateForeignWordDic forms, which differ only in how keyOf names a line. A
// line with a better definition keeps its first three columns and gets the definition as the
// fourth, losing whatever followed; other lines pass through unchanged. The result is the number
// of replaced lines, or nothing when the file cannot be written.
template <typename Key>
std::optional<int> PatchWordFile(
    const DataToolOutput& output, const std::string& langCode, std::string_view autotranslatedText,
    const std::map<Key, std::string>& betterDefs,
    const std::function<Key(int, const std::vector<std::string>&)>& keyOf) {
    std::string out;
    int counter = 0;
    const std::vector<std::string> lines =
        DataText::Split(DataText::Trim(autotranslatedText), "\n");
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::vector<std::string> fields = DataText::Split(lines[n], "\t");
        // keyOf runs before the column count is checked, so it must not reach past fields[0].
        const auto better = betterDefs.find(keyOf(static_cast<int>(n), fields));
        if (better != betterDefs.end() && fields.size() >= 3) {
            out += fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + better->second + "\n";
            ++counter;
        } else {
            out += lines[n] + "\n";
        }
    }
    // Each line was added with a newline, and the trim takes the last one off.
    if (!output.Write("edict2WordDic_" + langCode + ".txt", DataText::Trim(out))) {
        return std::nullopt;
    }
    LOG(WordKanjiConverters, "UpdateForeignWordDic counter={}", counter);
    return counter;
}

}  // namespace

// Depth-first search that starts with the node itself and stops at the first match. Only elements
// count.
bool WordKanjiConverters::HasNestedChildNode_Name(const pugi::xml_node& node,
                                                  std::string_view name) {
    if (node.type() == pugi::node_element && name == node.name()) {
        return true;
    }
    for (const pugi::xml_node& child : node.children()) {
        if (HasNestedChildNode_Name(child, name)) {
            return true;
        }
    }
    return false;
}

// The same search by attribute: name and value must match on one and the same attribute.
bool WordKanjiConverters::HasNestedChildNode_Attr(const pugi::xml_node& node,
                                                  std::string_view attrName,
                                                  std::string_view attrValue) {
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (attrName == attribute.name() && attrValue == attribute.value()) {
            return true;
        }
    }
    for (const pugi::xml_node& child : node.children()) {
        if (HasNestedChildNode_Attr(child, attrName, attrValue)) {
            return true;
        }
    }
    return false;
}

// Collects matches in document order and does not stop at one. A match nested in another appears
// twice: within the outer text and as an entry of its own.
std::vector<std::string> WordKanjiConverters::GetNestedChildNode_Name(const pugi::xml_node& node,
                                                                      std::string_view name) {
    std::vector<std::string> texts;
    if (node.type() == pugi::node_element && name == node.name()) {
        texts.push_back(InnerText(node));
    }
    for (const pugi::xml_node& child : node.children()) {
        const std::vector<std::string> inner = GetNestedChildNode_Name(child, name);
        texts.insert(texts.end(), inner.begin(), inner.end());
    }
    return texts;
}

// As with the search by name, the node itself is tested first and the search goes on below a
// match.
std::vector<std::string> WordKanjiConverters::GetNestedChildNode_Attr(const pugi::xml_node& node,
                                                                      std::string_view attrName,
                                                                      std::string_view attrValue) {
    std::vector<std::string> texts;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (attrName == attribute.name() && attrValue == attribute.value()) {
            texts.push_back(InnerText(node));
        }
    }
    for (const pugi::xml_node& child : node.children()) {
        const std::vector<std::string> inner = GetNestedChildNode_Attr(child, attrName, attrValue);
        texts.insert(texts.end(), inner.begin(), inner.end());
    }
    return texts;
}

// Lists the node, then its attributes, then each child's lines in the same way, without
// indentation. A type outside the table, such as that of an empty node handle, is shown as "None".
std::vector<std::string> WordKanjiConverters::DisplayNodes(const pugi::xml_node& node) {
    static const std::map<pugi::xml_node_type, std::string> names = {
        {pugi::node_document, "Document"},
        {pugi::node_element, "Element"},
        {pugi::node_pcdata, "Text"},
        {pugi::node_cdata, "CDATA"},
        {pugi::node_comment, "Comment"},
        {pugi::node_pi, "ProcessingInstruction"},
        {pugi::node_declaration, "XmlDeclaration"},
        {pugi::node_doctype, "DocumentType"}};
    const auto type = names.find(node.type());
    const std::string kind = type == names.end() ? "None" : type->second;
    // Plain text nodes have a value but no name, so they get a line form of their own.
    std::vector<std::string> lines{node.type() == pugi::node_pcdata
                                       ? "Type = [" + kind + "] Value = " + node.value()
                                       : "Type = [" + kind + "] Name = " + node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        lines.push_back(fmt::format("Attribute Name = {}; Attribute Value = {}", attribute.name(),
                                    attribute.value()));
    }
    for (const pugi::xml_node& child : node.children()) {
        const std::vector<std::string> inner = DisplayNodes(child);
        lines.insert(lines.end(), inner.begin(), inner.end());
    }
    return lines;
}

// Writes one line per headword. An entry with two "keb" texts and the glosses "milk" and "dairy"
// gives two lines, both ending in "milk/dairy".
bool WordKanjiConverters::ProcessJMDict(std::string_view origXML, const std::string& langCode,
                                        std::string& error) const {
    pugi::xml_document document;
    // No declared entity is expanded: JMdict's own stay as written.
    const pugi::xml_parse_result parsed = document.load_buffer(origXML.data(), origXML.size());
    if (!parsed) {
        error = parsed.description();
        return false;
    }
    // pugixml nodes are light handles into the document, so root and the entries are usable only
    // while document lives.
    const pugi::xml_node root = document.document_element();
    LOG(WordKanjiConverters, "xNode_org node count={}",
        std::distance(root.children().begin(), root.children().end()));
    std::string out;
    for (const pugi::xml_node& entry : root.children()) {
        // Entries without a "keb" or without text in the wanted language give no line, so a
        // headword never stands with an empty gloss list for want of a match.
        if (!HasNestedChildNode_Name(entry, "keb") ||
            !HasNestedChildNode_Attr(entry, "xml:lang", langCode)) {
            continue;
        }
        const std::string glosses =
            DataText::Join(GetNestedChildNode_Attr(entry, "xml:lang", langCode), "/");
        for (const std::string& keb : GetNestedChildNode_Name(entry, "keb")) {
            out += keb + "\t" + glosses + "\n";
        }
    }
    return output.Write("jmdict_" + langCode + ".txt", DataText::Trim(out));
}

// Keys are line numbers counted from 0 after the text is trimmed, so this suits definitions taken
// from a file with the same lines.
std::optional<int> WordKanjiConverters::UpdateForeignWordDic(
    const std::string& langCode, std::string_view autotranslatedText,
    const std::map<int, std::string>& betterDefs) const {
    return PatchWordFile<int>(output, langCode, autotranslatedText, betterDefs,
                              [](int n, const std::vector<std::string>&) { return n; });
}

// Keys are the literals in column 0, so line order does not matter, and every line with that
// literal gets the same definition.
std::optional<int> WordKanjiConverters::UpdateForeignWordDic(
    const std::string& langCode, std::string_view autotranslatedText,
    const std::map<std::string, std::string>& betterDefs) const {
    return PatchWordFile<std::string>(
        output, langCode, autotranslatedText, betterDefs,
        [](int, const std::vector<std::string>& fields) { return fields[0]; });
}

// Lines carry a kanji index, while betterDefs is keyed by literal, so each index is turned into
// its Kanji first. One line without a number refuses the whole file. A failed write also returns
// nothing, but leaves error as it was.
std::optional<int> WordKanjiConverters::UpdateForeignKanjiDic(
    const std::string& langCode, std::string_view autotranslatedText,
    const std::map<std::string, std::string>& betterDefs, std::string& error) const {
    std::string out;
    int counter = 0;
    for (const std::string& line : DataText::Split(DataText::Trim(autotranslatedText), "\n")) {
        const std::vector<std::string> fields = DataText::Split(line, "\t");
        const std::string_view number = DataText::Trim(fields[0]);
        const std::optional<int> index = Integer(number);
        if (!index) {
            error = "a line without a kanji index: " + line;
            return std::nullopt;
        }
        const Kanji kanji(*index);
        // Tracing for one kanji only; the output does not depend on it.
        if (number == "1541" || kanji.Literal() == "酪") {
            LOG(WordKanjiConverters, "{}:{}==酪.{}; {}", number, kanji.Literal(),
                betterDefs.count("酪") > 0, betterDefs.count(kanji.Literal()) > 0);
        }
        const auto better = betterDefs.find(kanji.Literal());
        // An empty better definition is passed over here, so the existing meaning stays.
        if (better != betterDefs.end() && !better->second.empty()) {
            out += std::string(number) + "\t" + better->second + "\n";
            ++counter;
        } else {
            out += line + "\n";
        }
    }
    if (!output.Write("kanjiMeaning_" + langCode + ".txt", DataText::Trim(out))) {
        return std::nullopt;
    }
    LOG(WordKanjiConverters, "UpdateForeignKanjiDic counter={}", counter);
    return counter;
}

// Works in two passes: the translated file becomes a map from literal to definitions, then the
// English file is walked line by line. The English file sets the order and the first three
// columns, and the map supplies the fourth.
bool WordKanjiConverters::CreateWordDictionaryFromPartialTranslation(std::string_view enWordDic,
                                                                     std::string_view xxWordDic,
                                                                     const std::string& langCode,
                                                                     std::string& error) const {
    std::map<std::string, std::string, std::less<>> translations;
    for (const std::string& line : DataText::Split(DataText::Trim(xxWordDic), "\n")) {
        const std::vector<std::string> fields = DataText::Split(line, "\t");
        if (fields.size() != 2) {
            error = "xxline: " + line;
            return false;
        }
        const std::string_view trimmed = DataText::Trim(fields[0]);
        // The reading in brackets is cut off: "酪[らく]" becomes "酪". Without a bracket, find gives
        // npos and substr keeps the whole text.
        const std::string key(trimmed.substr(0, trimmed.find('[')));
        const std::string value = DataText::ReplaceAll(fields[1], ", ", "/");
        const auto [at, added] = translations.emplace(key, value);
        if (!added) {
            // A literal listed again adds to its entry: "milk, dairy" and later "whey" end up as
            // "milk/dairy/whey".
            at->second += "/" + value;
        }
    }
    std::string out;
    // Without this replacement a carriage return would stay in the last column. The text is not
    // trimmed, so a blank line counts as one with too few columns and refuses the file.
    for (const std::string& line :
         DataText::Split(DataText::ReplaceAll(std::string(enWordDic), "\r\n", "\n"), "\n")) {
        const std::vector<std::string> fields = DataText::Split(line, "\t");
        if (fields.size() < 3) {
            error = "a word-file line without its first three columns: " + line;
            return false;
        }
        const auto found = translations.find(fields[0]);
        // A word without a translation keeps its line with an empty fourth column, so the output
        // has as many lines as the English file.
        out += fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" +
               (found == translations.end() ? "" : found->second) + "\n";
    }
    return output.Write("edict2WordDic_" + langCode + ".txt", out);
}

// Each output line holds the kept columns in the order given, then the translation. With
// keepColumns {0, 2}, transCol 4 and backupCol 3, the result is columns 0, 2 and 4, or 0, 2 and 3
// where column 4 is blank.
bool WordKanjiConverters::PrepareFLFile(const std::string& name, std::string_view filetext,
                                        const std::vector<int>& keepColumns, int transCol,
                                        int backupCol) const {
    const std::vector<std::string> lines = DataText::Split(
        DataText::ReplaceAll(std::string(DataText::Trim(filetext)), "\r\n", "\n"), "\n");
    std::string out;
    // Starts at 1, so the first line, after trimming, is never converted.
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::vector<std::string> fields = DataText::Split(lines[n], "\t");
        const auto has = [&](int column) {
            return column >= 0 && static_cast<size_t>(column) < fields.size();
        };
        // Column numbers come from the caller, so all of them are checked before any is used. The
        // backup column must exist even where the translation is filled in. A line that fails is
        // logged and left out, and the rest go on.
        if (!std::all_of(keepColumns.begin(), keepColumns.end(), has) || !has(transCol) ||
            !has(backupCol)) {
            LOG(WordKanjiConverters, "PROBLEM: {}; {}", n, lines[n]);
            continue;
        }
        for (const int column : keepColumns) {
            out += fields[static_cast<size_t>(column)] + "\t";
        }
        const std::string& translated = fields[static_cast<size_t>(transCol)];
        out += (DataText::Trim(translated).empty() ? fields[static_cast<size_t>(backupCol)]
                                                   : translated) +
               "\n";
    }
    return output.Write(name + ".txt", DataText::Trim(out));
}

// Packs pieces in order into lines of chunk number, tab and text, numbered from 0. A piece is
// never split, and no pieces give an empty text.
std::string WordKanjiConverters::TranslationChunks(const std::vector<std::string>& pieces) {
    std::string out, chunk;
    size_t length = 0;
    int number = 0;
    const auto close = [&] {
        out += std::to_string(number++) + "\t" + chunk + "\n";
        chunk.clear();
        length = 0;
    };
    for (const std::string& piece : pieces) {
        const size_t pieceLength = Utf16Units(piece);
        // With 3000 units held, a piece of 1989 still fits (4989), while one of 1990 starts a new
        // chunk. The test for an empty chunk lets a piece that is too long on its own go in alone,
        // without an empty chunk before it.
        if (!chunk.empty() && length + pieceLength >= 4990) {
            close();
        }
        chunk += piece;
        length += pieceLength;
    }
    // The loop closes a chunk only when the next piece does not fit, so the last one is still open
    // here.
    if (!chunk.empty()) {
        close();
    }
    return out;
}

bool WordKanjiConverters::PrepareForTranslation(std::string_view enDicFile,
                                                std::string& error) const {
    const std::optional<std::string> chunks = TranslationStrings(enDicFile, error);
    return chunks && output.Write("zorvane_translatestrings.txt", *chunks);
}

// Makes one piece of each line's fourth column, marked with "(x) ", and lets TranslationChunks
// pack them. error must be empty on entry, because its being empty at the end is what counts as
// success.
std::optional<std::string> WordKanjiConverters::TranslationStrings(std::string_view enDicFile,
                                                                   std::string& error) {
    std::vector<std::string> pieces;
    pieces.reserve(static_cast<size_t>(std::count(enDicFile.begin(), enDicFile.end(), '\n')) + 1);
    std::vector<std::string_view> fields;
    TextSplit::ForEach(enDicFile, '\n', [&](std::string_view line) {
        TextSplit::Into(line, '\t', fields);
        if (fields.size() < 4) {
            // The callback cannot end the walk, so later lines are still visited; keeping an error
            // already set makes the first bad line the one reported.
            error = error.empty() ? "a word-file line without a definition: " + std::string(line)
                                  : error;
            return;
        }
        std::string& piece = pieces.emplace_back("(x) ");
        piece.reserve(fields[3].size() + 8);
        // Copies the stretch up to the next quote or carriage return, writes the replacement and
        // goes on behind it. "it's" becomes "it\'s".
        for (std::string_view rest = fields[3]; !rest.empty();) {
            const size_t special = rest.find_first_of("'\r");
            piece += rest.substr(0, special);
            if (special == std::string_view::npos) {
                break;
            }
            piece += rest[special] == '\'' ? "\\'" : "<BR>";
            rest.remove_prefix(special + 1);
        }
    });
    return error.empty() ? std::optional(TranslationChunks(pieces)) : std::nullopt;
}

bool WordKanjiConverters::AddLineNumbers(std::string_view ta, const std::string& filename) const {
    const std::vector<std::string> lines = DataText::Split(ta, "\n");
    // A table that numbers its own lines (the component tables skip -44) keeps its numbers.
    const bool indexed = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return Integer(DataText::Split(line, "\t")[0]).has_value();
    });
    // A table of fewer than 1000 lines is numbered downwards, -1, -2 and so on; from 1000 lines up
    // the numbers are positive. This applies only to tables without numbers of their own.
    const std::string prefix = lines.size() < 1000 ? "-" : "";
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string number =
            indexed ? DataText::Split(lines[i], "\t")[0] : prefix + std::to_string(i + 1);
        // The line follows whole, so in an indexed table the number stands twice: "-45", tab,
        // "-45", tab and the rest.
        out += number + "\t" + lines[i] + "\n";
    }
    return output.Write(filename + ".txt", DataText::Trim(out));
}

bool WordKanjiConverters::GenerateGoodLiteralsConversionList(std::string_view edict2word,
                                                             std::string_view edict2word_good,
                                                             std::string& error) const {
    const std::optional<ConversionList> list =
        GoodLiteralsConversion(edict2word, edict2word_good, error);
    return list && output.Write("GoodLiteralsConversionList.txt", list->numbers) &&
           output.Write("GoodLiteralsConversionList_Missing.txt", list->missing);
}

// Maps the full file's literal and definition pairs to line numbers, then looks up each line of
// the good file. numbers gets one row per good line, in that file's order, and missing gets the
// lines that were not found. error must be empty on entry, since both walks test it.
std::optional<WordKanjiConverters::ConversionList> WordKanjiConverters::GoodLiteralsConversion(
    std::string_view edict2word, std::string_view edict2word_good, std::string& error) {
    // Definitions repeat across words (ある意味, ある意味で), so a line is known by its literal
    // and its definition together. Keys are views into the full file.
    struct Key {
        std::string_view literal, definition;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            // Multiplying one hash before the XOR makes the two parts count differently, so
            // swapping literal and definition does not give the same hash by design.
            return TextHash{}(key.literal) * 1000003u ^ TextHash {}(key.definition);
        }
    };
    // One vector is reused for all lines. That is sound because a Key copies the views, which
    // point into the file text and not into this vector.
    std::vector<std::string_view> fields;
    const auto keyOf = [&](std::string_view line) -> std::optional<Key> {
        TextSplit::Into(line, '\t', fields);
        if (fields.size() < 4) {
            error = "a word-file line without a definition: " + std::string(line);
            return std::nullopt;
        }
        return Key{fields[0], fields[3]};
    };
    std::unordered_map<Key, size_t, KeyHash> lineOf;
    size_t number = 0;
    TextSplit::ForEach(edict2word, '\n', [&](std::string_view line) {
        // Once a line has failed, no more are parsed, so keyOf cannot overwrite the first reason.
        if (const std::optional<Key> key = error.empty() ? keyOf(line) : std::nullopt) {
            // emplace does not replace an existing key, so a repeated pair keeps the number of its
            // first line.
            lineOf.emplace(*key, number);
        }
        // Counts every line, stored or not, so the numbers stay true positions from 0.
        ++number;
    });
    std::string numbers, missing;
    TextSplit::ForEach(edict2word_good, '\n', [&](std::string_view line) {
        const std::optional<Key> key = error.empty() ? keyOf(line) : std::nullopt;
        const auto found = key ? lineOf.find(*key) : lineOf.end();
        if (found == lineOf.end()) {
            LOG(WordKanjiConverters, "{}", line);
            missing += std::string(line) + "\n";
        }
        // A line that is not found still gets a row, "-1", which keeps the rows level with the
        // good file's lines.
        numbers += (found == lineOf.end() ? "-1" : std::to_string(found->second)) + "\n";
    });
    if (!error.empty()) {
        return std::nullopt;
    }
    return ConversionList{std::string(DataText::Trim(numbers)),
                          std::string(DataText::Trim(missing))};
}

// For each component index from -1 downwards, finds the lowest kanji index whose deal components
// contain it.
bool WordKanjiConverters::CreateFirstNSAppearanceList() const {
    std::string out;
    for (int c = -1; c >= KanjiControl::MIN_KANJI_INDEX; --c) {
        // 0 means that no kanji was found or that the index is not valid. Such an index still gets
        // its row, so row n belongs to index -n.
        int first = 0;
        if (KanjiControl::IsValidIndex(c)) {
            const Kanji component(c);
            // The test on first ends the search at the first hit; going on would record a later
            // kanji.
            for (int k = 1; k <= KanjiControl::MAX_KANJI_INDEX && first == 0; ++k) {
                if (KanjiControl::IsValidIndex(k) && Kanji(k).ContainsDealComponent(component)) {
                    first = k;
                }
            }
        }
        out += fmt::format("{}\t{}\n", c, first);
    }
    return output.Write("FirstNSAppearance.txt", out);
}

// Counts how often each component occurs over all kanji, by prime or by deal components. Rows come
// in order of first appearance and not of frequency: parts -3, -5, -3 give -3 with 2, then -5 with
// 1.
bool WordKanjiConverters::GenerateKanjiByAppearance(bool isPrime) const {
    std::vector<int> order;
    std::map<int, int> counts;
    for (int index = 1; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
        const Kanji k(index);
        const KanjiHand parts = isPrime ? k.GetPrimeComponents() : k.GetDealComponents();
        for (const Kanji& part : parts) {
            // operator[] creates a missing count as 0, and the postfix increment returns the old
            // value, so a component enters order once, at its first occurrence.
            if (counts[part.Index()]++ == 0) {
                order.push_back(part.Index());
            }
        }
    }
    std::string out;
    // Walks order because counts is a map sorted by index and would lose the order of appearance.
    for (const int index : order) {
        out += fmt::format("{}\t{}\t{}\n", index, counts[index], Kanji(index).Literal());
    }
    return output.Write(isPrime ? "prime_freq.txt" : "deal_freq.txt", out);
}

}  // namespace zorvane
