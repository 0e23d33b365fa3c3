/*
 * Opens a named database file in the localization folder, falls back to a backup file for meaning
 * databases, and lends the connection to commands and readers. Every successful open is listed
 * under the requested name in a process-wide map, through which ConnectionList can close databases
 * from outside. A helper shares its connection object with that map and with its commands, so
 * closing it in one place closes it for all. The destructor closes the connection and removes the
 * helper's own listing.
 */
#include "src/dormant/databank/SqliteHelper.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "src/dormant/databank/DbConnection.h"
#include "src/dormant/databank/DbError.h"

#include <system_error>

namespace zorvane::DataBank {

namespace {

const bool resetRegistered =
    engine::ClassState::Register("SqliteHelper", &SqliteHelper::ResetClassState);

// Missing, unreadable and zero-length files all count as unusable. The error_code overload keeps a
// missing file from throwing.
bool IsUsableFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

class ListView : public OpenDatabaseList {
  public:
    void Release(std::string_view databaseName) override {
        auto& list = SqliteHelper::openConnections();
        const auto found = list.find(databaseName);
        if (found != list.end()) {
            // The helper still holds this object, but it is now closed, so its later commands
            // throw DbError.
            found->second->Close();
            list.erase(found);
        }
    }
    // Closes the connections but leaves them in the map; each helper takes its own listing out
    // when it closes.
    std::vector<std::string> CloseAll() override {
        std::vector<std::string> names;
        for (auto& [name, connection] : SqliteHelper::openConnections()) {
            connection->Close();
            names.push_back(name);
        }
        return names;
    }
};

}  // namespace

// A function-local static exists from its first use, whatever the start-up order of other files.
// The transparent std::less<> allows lookups by string_view without building a string.
std::map<std::string, std::shared_ptr<DbConnection>, std::less<>>& SqliteHelper::openConnections() {
    static std::map<std::string, std::shared_ptr<DbConnection>, std::less<>> list;
    return list;
}

OpenDatabaseList& SqliteHelper::ConnectionList() {
    static ListView view;
    return view;
}

void SqliteHelper::ResetClassState() {
    // This drops the map's references without calling Close; a connection a helper still holds
    // stays open.
    openConnections().clear();
    IS_DEBUG = false;
}

std::filesystem::path SqliteHelper::Folder() {
    return engine::Paths::PersistentDir() / "localization";
}

// Accepts "words.db" but refuses "", "..", "a/b" and "a\b", so the joined path stays directly
// inside the folder.
bool SqliteHelper::IsPlainFileName(std::string_view name) {
    // The explicit length 3 makes the zero byte part of the searched set; a plain literal would
    // end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string SqliteHelper::ConnectionText(std::string_view fileName) {
    // A description for the logs; the file itself is opened by its plain path in Open.
    return "URI=file:" + (Folder() / fileName).string();
}

SqliteHelper::SqliteHelper(std::string dbName, std::string backupdbName, bool isMeaning)
    : database_name(std::move(dbName)), db_connection_string(ConnectionText(database_name)) {
    if (IS_DEBUG) {
        LOG_WARNING(SqliteHelper, "dbname={}; db_connection_string={}", database_name,
                    db_connection_string);
    }
    // A database without a backup name (or not a meaning one) is created empty when missing.
    const bool hasBackup = isMeaning && IsPlainFileName(backupdbName);
    // The name is checked first, so a name with separators never reaches the file system.
    const bool usable = IsPlainFileName(database_name) && IsUsableFile(Folder() / database_name);
    // A meaning database that is missing or has 0 bytes goes straight to its backup; opening it by
    // name would create or accept an empty database and raise no error.
    if (hasBackup && !usable) {
        if (IS_DEBUG) {
            LOG_WARNING(SqliteHelper, "isMeaning. Backup0. dbname={}; db_connection_string={}",
                        database_name, ConnectionText(backupdbName));
        }
        Open(backupdbName);
        return;
    }
    // With a backup, the file is known here to be non-empty, so the fallback below serves files
    // that fail to open, such as one that is not a database.
    try {
        if (!IsPlainFileName(database_name)) {
            throw DbError("not a plain database file name: " + database_name);
        }
        Open(database_name);
    } catch (const DbError& error) {
        LOG_ERROR(SqliteHelper, "{}{}", BrennickTag, error.what());
        // Without a backup the error leaves the constructor, and no helper comes into being.
        if (!hasBackup) {
            throw;
        }
        LOG_ERROR(SqliteHelper, "isMeaning fallback: open db: {}", ConnectionText(backupdbName));
        Open(backupdbName);
    }
}

// The connection string follows the file actually opened, while the listing keeps the requested
// name even for a backup. The listing comes last, so a failed open leaves no entry.
void SqliteHelper::Open(const std::string& fileName) {
    std::error_code ignored;
    // A failure here is not reported by itself; if the folder is missing, opening the file throws.
    std::filesystem::create_directories(Folder(), ignored);
    db_connection_string = ConnectionText(fileName);
    db_connection = std::make_shared<DbConnection>(Folder() / fileName);
    // try_emplace keeps an existing entry, so a second helper on the same name has a connection
    // that is not listed.
    openConnections().try_emplace(database_name, db_connection);
}

SqliteHelper::~SqliteHelper() {
    if (IS_DEBUG) {
        LOG_WARNING(SqliteHelper, "CLOSING DATABASE! name={}; conn={}", database_name,
                    db_connection_string);
    }
    close();
}

void SqliteHelper::close() {
    // The pointer is kept after closing, so later commands meet a closed connection and throw
    // DbError. Calling this again is harmless.
    if (db_connection) {
        db_connection->Close();
    }
    // Only this object's own listing goes: a second object on the name never unlists the first.
    auto& list = openConnections();
    const auto listed = list.find(database_name);
    // Comparing the connection objects, not just the names, tells whose listing it is.
    if (listed != list.end() && listed->second == db_connection) {
        list.erase(listed);
    }
}

int64_t SqliteHelper::StatementsRun() const {
    return db_connection ? db_connection->StatementsRun() : 0;
}

DbCommand SqliteHelper::getDbCommand() const {
    return DbCommand(db_connection);
}

DbReader SqliteHelper::getAllData(std::string_view table_name) {
    // SQLite cannot bind a table name as a parameter, so it is joined into the text and must come
    // from the program itself. The returned reader shares the connection object.
    return DbCommand(db_connection, "SELECT * FROM " + std::string(table_name)).ExecuteReader();
}

// Removes the table itself, not just its rows, so it must be created again before use. A missing
// table is no error.
void SqliteHelper::deleteAllData(std::string_view table_name) {
    DbCommand(db_connection, "DROP TABLE IF EXISTS " + std::string(table_name)).ExecuteNonQuery();
}

// Gives the highest id plus 1, not a count: ids 0, 1 and 5 give 6, and an empty table gives 0. The
// table needs an id column.
DbReader SqliteHelper::getNumOfRows(std::string_view table_name) {
    return DbCommand(db_connection, "SELECT COALESCE(MAX(id)+1, 0) FROM " + std::string(table_name))
        .ExecuteReader();
}

namespace {

// Being noreturn lets the functions below that declare a result end without a return statement.
[[noreturn]] void NotImplemented(std::string_view ending) {
    LOG(SqliteHelper, "{}This function is {}", SqliteHelper::BrennickTag, ending);
    throw DbError(std::string("This function is ") + std::string(ending));
}

}  // namespace

DbReader SqliteHelper::getDataById(int) {
    NotImplemented("not implemented");
}
DbReader SqliteHelper::getDataByString(const std::string&) {
    NotImplemented("not implemnted");
}
void SqliteHelper::deleteDataById(int) {
    NotImplemented("not implemented");
}
void SqliteHelper::deleteDataByString(const std::string&) {
    NotImplemented("not implemented");
}
// Unlike the overload that takes a table name, this one always throws; the same split holds for
// deleteAllData and getNumOfRows.
DbReader SqliteHelper::getAllData() {
    NotImplemented("not implemented");
}
void SqliteHelper::deleteAllData() {
    NotImplemented("not implemnted");
}
DbReader SqliteHelper::getNumOfRows() {
    NotImplemented("not implemnted");
}

}  // namespace zorvane::DataBank
