/*
 * Checks the text of tables against a recorded row count and SHA-256 digest. Set records both for
 * a table, ToText and Parse carry the records to and from tab-separated lines, and Mismatch
 * measures a given text again and tells the first difference it finds. Set and Mismatch both count
 * with Rows, so their numbers compare like for like.
 */
#include "src/language/TableManifest.h"

#include "engine/sys/Crypto.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace zorvane {

TableManifest TableManifest::Parse(std::string_view text) {
    TableManifest manifest;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // The last line may lack a line feed. Then end is already the size of the text, and end +
        // 1 would be more than remove_prefix may drop.
        text.remove_prefix(std::min(end + 1, text.size()));
        const size_t first = line.find('\t');
        const size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
        if (second == std::string_view::npos) {
            continue;
        }
        Entry entry;
        const std::string_view rows = line.substr(first + 1, second - first - 1);
        const auto parsed = std::from_chars(rows.data(), rows.data() + rows.size(), entry.rows);
        // The number has to fill its field: "12x" drops the line just as "x" does.
        if (parsed.ec != std::errc() || parsed.ptr != rows.data() + rows.size()) {
            continue;
        }
        entry.digest = line.substr(second + 1);
        manifest.entries.insert_or_assign(std::string(line.substr(0, first)), std::move(entry));
    }
    return manifest;
}

std::string TableManifest::ToText() const {
    std::string text;
    for (const auto& [table, entry] : entries) {
        text += fmt::format("{}\t{}\t{}\n", table, entry.rows, entry.digest);
    }
    return text;
}

void TableManifest::Set(const std::string& table, std::string_view text) {
    entries.insert_or_assign(table, Entry{Rows(text), engine::Crypto::Sha256Hex(text)});
}

std::string TableManifest::Mismatch(const std::string& table, std::string_view text) const {
    const auto found = entries.find(table);
    if (found == entries.end()) {
        return "it is not in the table manifest";
    }
    const size_t rows = Rows(text);
    if (rows != found->second.rows) {
        return fmt::format("it has {} rows, the manifest lists {}", rows, found->second.rows);
    }
    if (engine::Crypto::Sha256Hex(text) != found->second.digest) {
        return "its content differs from the manifest's digest";
    }
    return {};
}

size_t TableManifest::Rows(std::string_view text) {
    // A closing line feed counts as opening one more row, so "a\nb" and "a\n" both have 2.
    return text.empty() ? 0 : static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace zorvane
