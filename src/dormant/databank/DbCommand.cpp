/*
 * Turns a text and its collected values into a running statement. Each way of executing goes
 * through Prepare, which compiles the text, hands the statement to a DbReader and binds the values
 * in the order they were added. Nothing is kept between executions but the text and values, so
 * running a command again compiles it again with the same bindings.
 */
#include "src/dormant/databank/DbCommand.h"

#include "src/dormant/databank/DbConnection.h"
#include "src/dormant/databank/DbError.h"

#include <sqlite3.h>

#include <utility>

namespace zorvane::DataBank {

DbCommand::DbCommand(std::shared_ptr<DbConnection> connection, std::string text)
    : connection(std::move(connection)), text(std::move(text)) {}

void DbCommand::SetText(std::string newText) {
    text = std::move(newText);
    values.clear();
}

DbCommand& DbCommand::Bind(int64_t value) {
    values.emplace_back(value);
    return *this;
}

DbCommand& DbCommand::Bind(std::string value) {
    values.emplace_back(std::move(value));
    return *this;
}

// Adds one value per element, so a list of 3 fills three placeholders, as Placeholders(3) writes
// them.
DbCommand& DbCommand::Bind(const std::vector<std::string>& list) {
    for (const std::string& value : list) {
        Bind(value);
    }
    return *this;
}

DbReader DbCommand::Prepare() {
    if (!connection) {
        throw DbError("the command has no connection");
    }
    sqlite3* db = connection->Handle();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &statement, nullptr) !=
        SQLITE_OK) {
        throw DbError(sqlite3_errmsg(db));
    }
    connection->CountStatement();
    // The reader owns the statement from here on, so a throw while binding still finalizes it.
    DbReader reader(connection, statement);
    for (size_t i = 0; i < values.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        int bound = SQLITE_OK;
        if (const auto* number = std::get_if<int64_t>(&values[i])) {
            bound = sqlite3_bind_int64(statement, slot, *number);
        } else if (const auto* value = std::get_if<std::string>(&values[i])) {
            // SQLITE_TRANSIENT has SQLite copy the text: the reader may outlive this command or a
            // later SetText.
            bound = sqlite3_bind_text(statement, slot, value->data(),
                                      static_cast<int>(value->size()), SQLITE_TRANSIENT);
        } else {
            bound = sqlite3_bind_null(statement, slot);
        }
        if (bound != SQLITE_OK) {
            throw DbError(sqlite3_errmsg(db));
        }
    }
    return reader;
}

int DbCommand::ExecuteNonQuery() {
    DbReader reader = Prepare();
    // A statement takes full effect once stepped to its end, so rows it may yield are read and
    // dropped.
    while (reader.Read()) {
    }
    // SQLite keeps this count per connection for the latest INSERT, UPDATE or DELETE; schema and
    // transaction statements leave it as it was.
    return sqlite3_changes(connection->Handle());
}

DbReader DbCommand::ExecuteReader() {
    return Prepare();
}

std::optional<std::string> DbCommand::ExecuteScalar() {
    DbReader reader = Prepare();
    return reader.Read() ? reader.GetValue(0) : std::nullopt;
}

std::string DbCommand::Placeholders(size_t n) {
    std::string list;
    for (size_t i = 0; i < n; ++i) {
        list += i ? ",?" : "?";
    }
    return list;
}

}  // namespace zorvane::DataBank
