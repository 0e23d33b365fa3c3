#include "src/dormant/databank/DbConnection.h"

#include "src/dormant/databank/DbError.h"

#include <sqlite3.h>

namespace zorvane::DataBank {

DbConnection::DbConnection(const std::filesystem::path& path) {
    const int opened =
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite reads the header lazily; a statement that reads it tells a text file from a
    // database now rather than at the first query.
    if (opened != SQLITE_OK ||
        sqlite3_exec(handle, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string error = handle ? sqlite3_errmsg(handle) : "out of memory";
        Close();
        throw DbError(path.string() + ": " + error);
    }
}

DbConnection::~DbConnection() {
    Close();
}

void DbConnection::Close() {
    if (handle) {
        sqlite3_close_v2(handle);  // deferred while a reader still holds a statement
        handle = nullptr;
    }
}

sqlite3* DbConnection::Handle() const {
    if (!handle) {
        throw DbError("the database connection is closed");
    }
    return handle;
}

void DbConnection::Exec(std::string_view statements) {
    char* error = nullptr;
    if (sqlite3_exec(Handle(), std::string(statements).c_str(), nullptr, nullptr, &error) !=
        SQLITE_OK) {
        const std::string text = error ? error : LastError();
        sqlite3_free(error);
        throw DbError(text);
    }
}

std::string DbConnection::LastError() const {
    return handle ? sqlite3_errmsg(handle) : "the database connection is closed";
}

}  // namespace zorvane::DataBank
