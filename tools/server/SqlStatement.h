#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zorvane::server {

// One prepared SQLite statement; every failure throws std::runtime_error, which the account
// service turns into a refusal at the edge of the request.
class SqlStatement {
  public:
    template <typename... Values>
    SqlStatement(sqlite3* db, std::string_view sql, const Values&... values)
        : SqlStatement(db, sql) {
        int index = 0;
        (Bind(++index, values), ...);
    }
    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // True while a row is there to read.
    bool Step();
    // Steps to the end; the number of rows the statement changed.
    int Run();
    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

    static void Exec(sqlite3* db, const char* sql);
    [[noreturn]] static void Fail(sqlite3* db, std::string_view what);

  private:
    void Bind(int index, int64_t value);
    void Bind(int index, int value) { Bind(index, static_cast<int64_t>(value)); }
    void Bind(int index, std::string_view value);
    void Bind(int index, const std::string& value) { Bind(index, std::string_view(value)); }
    void Bind(int index, const char* value) { Bind(index, std::string_view(value)); }

    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace zorvane::server
