#pragma once

#include "engine/store/Prefs.h"
#include "engine/store/PrefsCheckpointer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind Prefs: one table of (key, type, value) in WAL mode, read whole at open
// and written by transactions of changed keys; a thread of its own copies the log back into the
// file (PrefsCheckpointer).
class PrefsFile {
  public:
    // Found by any string form of the key, so a read makes no std::string of it.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Values = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;
    // Damaged: the file is not a store (not SQLite, corrupt, foreign schema); moving it aside
    // helps. Failed: it could not be opened for another reason (permissions, locks, I/O).
    enum class Status { Ok, Damaged, Failed };
    struct Opened {
        Status status = Status::Failed;
        std::string reason;
        std::unique_ptr<PrefsFile> file;
        // The stored values; of a damaged store of ours, the rows that still read.
        Values values;
    };

    // Opens the store, creating it when missing; ":memory:" gives a store that is never saved.
    // A damaged file is left exactly as it was, its write-ahead log too: the connection that
    // finds the damage never checkpoints.
    static Opened Open(const std::filesystem::path& path);
    // Reads the stored values of a store that cannot be written (a read-only folder or medium);
    // the file of the result is null.
    static Opened ReadOnly(const std::filesystem::path& path);
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // One transaction: everything removed first when clearFirst, then each key of keys written
    // from values, or removed when values lacks it. On failure nothing changes and false returns.
    bool Commit(const Values& values, const std::vector<std::string>& keys, bool clearFirst);
    std::string LastError() const;
    // Waits until the commits so far are copied from the log into the file itself (tests).
    void WaitForCheckpoint() {
        if (checkpointer) {
            checkpointer->WaitForCopies();
        }
    }

  private:
    explicit PrefsFile(sqlite3* db) : db(db) {}
    Status Prepare(std::string& reason, Values& values);
    // Why the last call failed, and whether moving the file aside would help.
    Status Failure(std::string& reason) const;
    Status Check(std::string& reason, bool& empty) const;
    Status ReadAll(std::string& reason, Values& values) const;
    // Adds the rows the query yields up to its end or its first failure (a damaged page), each
    // key once; rows of an unknown type are skipped with a warning. The last step's result.
    int ReadRows(const char* sql, Values& values) const;
    Values Salvage() const;
    Status PrepareStatements(std::string& reason);
    bool Execute(const char* sql);
    bool WriteKey(const std::string& key, const PrefValue* value);

    sqlite3* db;
    std::unique_ptr<PrefsCheckpointer> checkpointer;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::string lastError;
};

}  // namespace engine
