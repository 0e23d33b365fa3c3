/*
 * Drains commands into plain containers and builds the text pieces that go into queries. The
 * reading helpers execute the command themselves, except First, which takes a reader already made.
 * NULL columns arrive as empty texts, since the values come through GetString and GetValues.
 */
#include "src/dormant/databank/DbRows.h"

namespace zorvane::DataBank {

std::vector<DbRows::Row> DbRows::All(DbCommand& command) {
    std::vector<Row> rows;
    DbReader reader = command.ExecuteReader();
    while (reader.Read()) {
        rows.push_back(reader.GetValues());
    }
    return rows;
}

std::vector<std::string> DbRows::FirstColumn(DbCommand& command) {
    std::vector<std::string> values;
    DbReader reader = command.ExecuteReader();
    while (reader.Read()) {
        values.push_back(reader.GetString(0));
    }
    return values;
}

// Taking the reader by value ends its life with the call, which finalizes the statement even when
// rows are left.
std::optional<DbRows::Row> DbRows::First(DbReader reader) {
    return reader.Read() ? std::optional<Row>(reader.GetValues()) : std::nullopt;
}

// Every column compares with the same ?1, so one bound value serves all six.
std::string DbRows::AnyLike(std::string_view column) {
    std::string where;
    for (int i = 0; i < 6; ++i) {
        where +=
            (i ? " OR " : "") + std::string(column) + std::to_string(i) + " LIKE ?1 ESCAPE '\\'";
    }
    return where;
}

// Which row is last depends on the query's own order. A found row has the width of the query; the
// columns argument shapes the empty answer alone.
DbRows::Row DbRows::LastOrEmpty(DbCommand& command, size_t columns) {
    Row last(columns);
    DbReader reader = command.ExecuteReader();
    while (reader.Read()) {
        last = reader.GetValues();
    }
    return last;
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "". An empty text
// gives no parts, not one empty part.
std::vector<std::string> DbRows::SplitAtCommas(std::string_view joined) {
    std::vector<std::string> parts;
    if (joined.empty()) {
        return parts;
    }
    size_t start = 0;
    for (size_t comma; (comma = joined.find(',', start)) != std::string_view::npos;
         start = comma + 1) {
        parts.emplace_back(joined.substr(start, comma - start));
    }
    parts.emplace_back(joined.substr(start));
    return parts;
}

// For example "50% a" becomes "50\%%a": the first percent sign is escaped, the second stands for
// the space.
std::string DbRows::LikeText(std::string_view text) {
    std::string pattern;
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
            pattern += c;
        } else {
            pattern += c == ' ' ? '%' : c;
        }
    }
    return pattern;
}

double DbRows::MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The search resumes behind each replacement, so turning "a" into "aa" ends. The from text must
// not be empty, as that would match without end.
std::string DbRows::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace zorvane::DataBank
