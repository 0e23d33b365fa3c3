/*
 * Compiles a statement once and reruns it with fresh text values, so a long build pays for parsing
 * a single time.
 */
#include "src/dormant/databank/DbBatch.h"

#include "src/dormant/databank/DbConnection.h"
#include "src/dormant/databank/DbError.h"

#include <sqlite3.h>

namespace zorvane::DataBank {

DbBatch::DbBatch(std::shared_ptr<DbConnection> connection, std::string_view text)
    : connection(std::move(connection)) {
    sqlite3* db = this->connection->Handle();
    if (sqlite3_prepare_v2(db, text.data(), static_cast<int>(text.size()), &statement, nullptr) !=
        SQLITE_OK) {
        throw DbError(sqlite3_errmsg(db));
    }
    this->connection->CountStatement();
}

DbBatch::~DbBatch() {
    sqlite3_finalize(statement);
}

void DbBatch::Run(const std::vector<std::string_view>& values) {
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(statement);
    for (size_t i = 0; i < values.size(); ++i) {
        // Parameters count from 1. SQLITE_STATIC makes no copy, so the caller's text must stay
        // alive until the step below.
        sqlite3_bind_text(statement, static_cast<int>(i) + 1, values[i].data(),
                          static_cast<int>(values[i].size()), SQLITE_STATIC);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        // Copied before the reset, which may replace the connection's error message.
        const std::string error = sqlite3_errmsg(sqlite3_db_handle(statement));
        sqlite3_reset(statement);
        throw DbError(error);
    }
}

}  // namespace zorvane::DataBank
