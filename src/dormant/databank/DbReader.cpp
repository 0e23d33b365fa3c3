/*
 * Owns one prepared statement and steps it row by row, turning columns into text. Read must have
 * returned true before the column getters have a row to look at. Holding the connection beside the
 * statement keeps the connection object alive while rows are being read. Closing, a failed step or
 * a move away leaves the reader without a statement, and it then acts as an empty result.
 */
#include "src/dormant/databank/DbReader.h"

#include "src/dormant/databank/DbConnection.h"
#include "src/dormant/databank/DbError.h"

#include <sqlite3.h>

#include <utility>

namespace zorvane::DataBank {

DbReader::DbReader(std::shared_ptr<DbConnection> connection, sqlite3_stmt* statement)
    : connection(std::move(connection)), statement(statement) {}

// Emptying the source leaves its destructor nothing to finalize, so the statement is released
// once.
DbReader::DbReader(DbReader&& other) noexcept
    : connection(std::move(other.connection)), statement(std::exchange(other.statement, nullptr)) {}

DbReader& DbReader::operator=(DbReader&& other) noexcept {
    if (this != &other) {
        Close();
        connection = std::move(other.connection);
        statement = std::exchange(other.statement, nullptr);
    }
    return *this;
}

DbReader::~DbReader() {
    Close();
}

bool DbReader::Read() {
    if (!statement) {
        return false;
    }
    const int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_ROW) {
        return true;
    }
    if (stepped == SQLITE_DONE) {
        return false;
    }
    // The message is fetched through the statement, so it must be copied before Close finalizes
    // it.
    const std::string error = sqlite3_errmsg(sqlite3_db_handle(statement));
    Close();
    throw DbError(error);
}

int DbReader::FieldCount() const {
    return statement ? sqlite3_column_count(statement) : 0;
}

std::optional<std::string> DbReader::GetValue(int column) const {
    // The type is asked before the text is fetched, because fetching may convert the value in
    // place.
    if (!statement || column < 0 || column >= FieldCount() ||
        sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is taken after the text call, so it measures the converted UTF-8; a number 42
    // gives "42" with length 2, and embedded zero bytes are kept.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

std::string DbReader::GetString(int column) const {
    return GetValue(column).value_or(std::string());
}

std::vector<std::string> DbReader::GetValues() const {
    std::vector<std::string> values;
    values.reserve(static_cast<size_t>(FieldCount()));
    for (int i = 0; i < FieldCount(); ++i) {
        values.push_back(GetString(i));
    }
    return values;
}

// The statement goes before the connection reference, which may be the last one and close the
// handle. A repeated call does nothing.
void DbReader::Close() {
    if (statement) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    connection.reset();
}

}  // namespace zorvane::DataBank
