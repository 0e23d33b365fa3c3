/*
 * Turns the text of a word file into C# source text. DicOf groups the tab-separated lines by their
 * first column, SourceText renders such a table as dictionary initialisers with the help of
 * BlockHead and Quoted, and WordDicToFile hands that text to the output.
 */
#include "src/devtools/WordDicWriter.h"

#include "src/devtools/DataText.h"

#include <fmt/format.h>

namespace zorvane {

namespace {

constexpr size_t blockSize = 52;

// Doubled braces are fmt's escape for a single one; the lone pair takes the block number.
std::string BlockHead(size_t block) {
    return fmt::format(
        "\tpublic static readonly Dictionary<string, List<string[]>> wordDic_preload_{} = new "
        "Dictionary<string, List<string[]>>\n\t{{\n",
        block);
}

// A string literal of the text. A carriage return becomes a space; backslashes, quotes and every
// other control character are escaped, so no text of the dictionary can end the literal early.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of a UTF-8 character are negative and would pass the
        // test for values below 0x20; as unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            out += ' ';
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += fmt::format("\\u{:04X}", byte);
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string WordDicWriter::SourceText(const Dic& dic) {
    std::string text = BlockHead(0);
    size_t block = 0, position = 0;
    for (const auto& [literal, rows] : dic) {
        text += "\t\t{" + Quoted(literal) + ", new List<string[]> {";
        for (size_t r = 0; r < rows.size(); ++r) {
            text += " new string[]{ ";
            for (size_t c = 0; c < rows[r].size(); ++c) {
                text += (c ? "," : "") + Quoted(rows[r][c]);
            }
            text += r + 1 < rows.size() ? "}," : "}";
        }
        text += "}}";
        if (position != dic.Count() - 1) {
            text += ",\n";
        }
        if (++position == blockSize) {
            text += "\t};\n\n" + BlockHead(++block);
            position = 0;
        }
    }
    return text + "\n\t};";
}

bool WordDicWriter::WordDicToFile(const std::string& fileName, const Dic& dic) const {
    return output.Write(fileName, SourceText(dic));
}

WordDicWriter::Dic WordDicWriter::DicOf(std::string_view wordFile) {
    Dic dic;
    for (std::string& line : DataText::Split(wordFile, "\n")) {
        if (!line.empty()) {
            std::vector<std::string> columns = DataText::Split(line, "\t");
            // The key is looked up before push_back moves the columns away. The stored row keeps
            // column 0 too.
            dic[columns[0]].push_back(std::move(columns));
        }
    }
    return dic;
}

}  // namespace zorvane
