#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace zorvane::DataBank {

// One SQLite connection on a plain file path (never a URI, so no query options reach SQLite).
// Closing it makes every later statement on it fail; readers still open keep their statements
// until they close.
class DbConnection {
  public:
    // Opens read-write, creating a missing file empty. Throws DbError when the file is not a
    // database or cannot be opened.
    explicit DbConnection(const std::filesystem::path& path);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    bool IsOpen() const { return handle != nullptr; }
    void Close();
    // The open handle; throws DbError once closed.
    sqlite3* Handle() const;
    std::string LastError() const;
    // Runs the program's own statements (never caller text): schema and pragmas.
    void Exec(std::string_view statements);
    // Statements prepared on this connection so far (the caches are told apart by it).
    int64_t StatementsRun() const { return statements; }
    void CountStatement() { ++statements; }

  private:
    sqlite3* handle = nullptr;
    int64_t statements = 0;
};

}  // namespace zorvane::DataBank
