#pragma once

#include "src/dormant/databank/DbCommand.h"
#include "src/dormant/databank/DbReader.h"
#include "src/language/OpenDatabaseList.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zorvane::DataBank {

class DbConnection;

// The base of every database class: one connection on a file of the folder "localization"
// under the persistent folder, listed class-wide by database name. A meaning database falls
// back to its backup file when its own is missing, empty or not a database; its own file is
// never deleted. Names are plain file names, so no caller text reaches a path or a URI option.
class SqliteHelper {
  public:
    static inline bool IS_DEBUG = false;
    static constexpr std::string_view BrennickTag = "Brennick: SqliteHelper:\t";

    // Throws DbError when a database that is not a meaning database cannot be opened, or when
    // the backup of a meaning database cannot.
    SqliteHelper(std::string dbName, std::string backupdbName, bool isMeaning);
    virtual ~SqliteHelper();
    SqliteHelper(const SqliteHelper&) = delete;
    SqliteHelper& operator=(const SqliteHelper&) = delete;

    // The seven operations a subclass may serve; here each logs and throws DbError.
    virtual DbReader getDataById(int id);
    virtual DbReader getDataByString(const std::string& str);
    virtual void deleteDataById(int id);
    virtual void deleteDataByString(const std::string& id);
    virtual DbReader getAllData();
    virtual void deleteAllData();
    virtual DbReader getNumOfRows();

    DbCommand getDbCommand() const;
    // On the subclasses' own constant table names only.
    DbReader getAllData(std::string_view table_name);
    void deleteAllData(std::string_view table_name);
    // One row, one value: the largest id plus one, or 0 for an empty table.
    DbReader getNumOfRows(std::string_view table_name);
    void close();

    static std::filesystem::path Folder();
    static bool IsPlainFileName(std::string_view name);

    // The class-wide list, also as the language-file handler sees it.
    static std::map<std::string, std::shared_ptr<DbConnection>, std::less<>>& openConnections();
    static OpenDatabaseList& ConnectionList();
    static void ResetClassState();

    const std::string& DatabaseName() const { return database_name; }
    const std::string& ConnectionString() const { return db_connection_string; }
    // Statements run on this object's connection (tells a cached answer from a query).
    int64_t StatementsRun() const;

  protected:
    std::string database_name;
    std::string db_connection_string;
    std::shared_ptr<DbConnection> db_connection;

  private:
    void Open(const std::string& fileName);
    static std::string ConnectionText(std::string_view fileName);
};

}  // namespace zorvane::DataBank
