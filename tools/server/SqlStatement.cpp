/*
 * Takes one SQLite statement from prepare to finalize: the constructor prepares the SQL and binds
 * values to parameters numbered from 1, then Step or Run executes it. The column readers count
 * from 0 and are meaningful only while the last Step returned true. SQLite errors leave as
 * exceptions carrying the connection's own message.
 */
#include "tools/server/SqlStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace zorvane::server {

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        Fail(db, "prepare");
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(statement);
}

void SqlStatement::Fail(sqlite3* db, std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

void SqlStatement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) {
        Fail(db, "bind");
    }
}

void SqlStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before Step
    // runs.
    if (sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
        Fail(db, "bind");
    }
}

bool SqlStatement::Step() {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        Fail(db, "step");
    }
    return false;
}

int SqlStatement::Run() {
    while (Step()) {
    }
    // The count belongs to the connection's latest INSERT, UPDATE or DELETE, so it means nothing
    // after a SELECT.
    return sqlite3_changes(db);
}

int64_t SqlStatement::Int(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string SqlStatement::Text(int column) const {
    // Fetch the text before its byte count, since fetching may convert the value.
    const auto* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

bool SqlStatement::IsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

void SqlStatement::Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(db, "exec");
    }
}

}  // namespace zorvane::server
