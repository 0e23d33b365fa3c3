#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace zorvane::DataBank {

class DbConnection;

// A forward-only cursor over the rows of an executed query. Values come as text; a NULL column
// reads as nothing. The caller that receives a reader closes it (or lets it go out of scope).
class DbReader {
  public:
    DbReader(std::shared_ptr<DbConnection> connection, sqlite3_stmt* statement);
    DbReader(DbReader&&) noexcept;
    DbReader& operator=(DbReader&&) noexcept;
    ~DbReader();

    // Steps to the next row; false when none is left. Throws DbError on a failed step.
    bool Read();
    int FieldCount() const;
    std::optional<std::string> GetValue(int column) const;
    // The column's text, empty for NULL.
    std::string GetString(int column) const;
    std::vector<std::string> GetValues() const;
    void Close();
    bool IsClosed() const { return statement == nullptr; }

  private:
    std::shared_ptr<DbConnection> connection;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace zorvane::DataBank
