#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace zorvane::DataBank {

class DbConnection;

// One statement prepared once and run for many rows of text values: what a build inserts.
class DbBatch {
  public:
    DbBatch(std::shared_ptr<DbConnection> connection, std::string_view text);
    ~DbBatch();
    DbBatch(const DbBatch&) = delete;
    DbBatch& operator=(const DbBatch&) = delete;

    // Binds the values in order and runs the statement; throws DbError on failure (a repeated
    // key among them).
    void Run(const std::vector<std::string_view>& values);

  private:
    std::shared_ptr<DbConnection> connection;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace zorvane::DataBank
