#include "engine/store/PrefsFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {
namespace {

// The store holds the account's session token: readable by its owner only. SQLite gives its
// -wal and -shm files the mode of the store file.
void KeepToOwner(const std::filesystem::path& path) {
    if (path == ":memory:") {
        return;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        fchmod(fd, 0600);
        close(fd);
    }
}

// Marks the file as ours, so a database of another program is not mistaken for an empty store.
constexpr int applicationId = 0x5A565046;  // "ZVPF"

const std::string createSql = fmt::format(
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
    " value);"
    "PRAGMA application_id = {};"
    "COMMIT;",
    applicationId);

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

// Runs a query that yields one value in its first row; nullopt when it fails.
std::optional<std::string> QueryOne(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> result;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        result = std::string(ColumnText(statement, 0));
    }
    sqlite3_finalize(statement);
    return result;
}

std::optional<PrefValue> ReadValue(sqlite3_stmt* statement, int type) {
    switch (static_cast<PrefType>(type)) {
        case PrefType::Int:
            return PrefValue(static_cast<int>(sqlite3_column_int64(statement, 2)));
        case PrefType::Float:
            // SQLite keeps a NaN as NULL.
            if (sqlite3_column_type(statement, 2) == SQLITE_NULL) {
                return PrefValue(std::numeric_limits<float>::quiet_NaN());
            }
            return PrefValue(static_cast<float>(sqlite3_column_double(statement, 2)));
        case PrefType::String:
            return PrefValue(std::string(ColumnText(statement, 2)));
    }
    return std::nullopt;
}

// A path as the path part of an SQLite URI: '%', '?' and '#' would be read as URI syntax.
std::string PercentEncodedPath(const std::filesystem::path& path) {
    std::string encoded;
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            encoded += c;
        }
    }
    return encoded;
}

}  // namespace

PrefsFile::Opened PrefsFile::Open(const std::filesystem::path& path) {
    Opened opened;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    KeepToOwner(path);
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        opened.reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return opened;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::unique_ptr<PrefsFile> file(new PrefsFile(db));
    opened.status = file->Prepare(opened.reason, opened.values);
    if (opened.status == Status::Ok) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // The log goes back into the file off the main thread: only that copy syncs the disk.
        if (path != ":memory:" && (file->checkpointer = PrefsCheckpointer::Start(path))) {
            file->Execute("PRAGMA wal_autocheckpoint = 0");
        }
        opened.file = std::move(file);
    } else if (opened.status == Status::Damaged) {
        opened.values = file->Salvage();
    } else {
        opened.values.clear();
    }
    return opened;
}

PrefsFile::Opened PrefsFile::ReadOnly(const std::filesystem::path& path) {
    Opened opened;
    // Immutable: a WAL store in a folder that cannot be written cannot get its shared-memory
    // companion, and nothing writes to it while it is read once here.
    const std::string uri = "file:" + PercentEncodedPath(path) + "?immutable=1";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        opened.reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return opened;
    }
    const PrefsFile file(db);
    bool empty = false;
    opened.status = file.Check(opened.reason, empty);
    if (opened.status == Status::Ok && !empty) {
        opened.status = file.ReadAll(opened.reason, opened.values);
    }
    if (opened.status != Status::Ok) {
        opened.values.clear();
    }
    return opened;
}

PrefsFile::~PrefsFile() {
    checkpointer.reset();  // the last connection to close copies the rest of the log
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_close(db);
}

PrefsFile::Status PrefsFile::Prepare(std::string& reason, Values& values) {
    sqlite3_busy_timeout(db, 250);  // another instance commits in far less; retried next frame
    bool empty = false;
    Status status = Check(reason, empty);
    if (status == Status::Ok) {
        // NORMAL: a commit is safe from a crash of the program once it returns (a power cut may
        // lose the last ones, never the store); only checkpoints sync the disk.
        const bool set = Execute("PRAGMA journal_mode = WAL") &&
                         Execute("PRAGMA synchronous = NORMAL") &&
                         (!empty || Execute(createSql.c_str()));
        status = set ? ReadAll(reason, values) : Failure(reason);
    }
    return status == Status::Ok ? PrepareStatements(reason) : status;
}

PrefsFile::Status PrefsFile::Failure(std::string& reason) const {
    reason = sqlite3_errmsg(db);
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Status::Damaged : Status::Failed;
}

// Read-only, so that a file that is not ours is moved aside exactly as it was.
PrefsFile::Status PrefsFile::Check(std::string& reason, bool& empty) const {
    const std::optional<std::string> check = QueryOne(db, "PRAGMA quick_check");
    if (!check) {
        return Failure(reason);
    }
    if (*check != "ok") {
        reason = "integrity check: " + *check;
        return Status::Damaged;
    }
    empty = QueryOne(db, "SELECT count(*) FROM sqlite_schema") == "0";
    if (!empty && QueryOne(db, "PRAGMA application_id") != std::to_string(applicationId)) {
        reason = "not a preferences store";
        return Status::Damaged;
    }
    return Status::Ok;
}

PrefsFile::Status PrefsFile::ReadAll(std::string& reason, Values& values) const {
    const int step = ReadRows("SELECT key, type, value FROM prefs", values);
    if (step == SQLITE_ERROR) {
        reason = std::string("wrong schema: ") + sqlite3_errmsg(db);
        return Status::Damaged;
    }
    return step == SQLITE_DONE ? Status::Ok : Failure(reason);
}

int PrefsFile::ReadRows(const char* sql, Values& values) const {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) != SQLITE_OK) {
        return sqlite3_errcode(db);
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
        const int type = sqlite3_column_int(rows, 1);
        std::optional<PrefValue> value = ReadValue(rows, type);
        if (!value) {
            LOG_WARNING(Prefs, "key \"{}\" has unknown type {}; skipped", ColumnText(rows, 0),
                        type);
            continue;
        }
        values.try_emplace(std::string(ColumnText(rows, 0)), std::move(*value));
    }
    sqlite3_finalize(rows);
    return step;
}

// A damaged page stops a scan, so the table and its key index are read from both ends: what
// lies before and after the damage still comes back. Only a store that is ours is read.
PrefsFile::Values PrefsFile::Salvage() const {
    Values values;
    if (QueryOne(db, "PRAGMA application_id") != std::to_string(applicationId)) {
        return values;
    }
    for (const char* order : {"rowid", "rowid DESC", "key", "key DESC"}) {
        const std::string sql =
            fmt::format("SELECT key, type, value FROM prefs ORDER BY {}", order);
        ReadRows(sql.c_str(), values);
    }
    return values;
}

PrefsFile::Status PrefsFile::PrepareStatements(std::string& reason) {
    const char* upsertSql = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
    if (sqlite3_prepare_v2(db, upsertSql, -1, &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) !=
            SQLITE_OK) {
        return Failure(reason);
    }
    return Status::Ok;
}

bool PrefsFile::Execute(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PrefsFile::WriteKey(const std::string& key, const PrefValue* value) {
    sqlite3_stmt* statement = value ? upsert : remove;
    sqlite3_reset(statement);
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) {
        sqlite3_bind_int(statement, 2, static_cast<int>(value->index()) + 1);
        std::visit(
            [statement](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) {
                    sqlite3_bind_int(statement, 3, v);
                } else if constexpr (std::is_same_v<T, float>) {
                    sqlite3_bind_double(statement, 3, v);
                } else {
                    sqlite3_bind_text64(statement, 3, v.data(), v.size(), SQLITE_STATIC,
                                        SQLITE_UTF8);
                }
            },
            *value);
    }
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

bool PrefsFile::Commit(const Values& values, const std::vector<std::string>& keys,
                       bool clearFirst) {
    if (!Execute("BEGIN IMMEDIATE")) {
        lastError = sqlite3_errmsg(db);  // most often another process holding the lock
        return false;
    }
    bool ok = !clearFirst || Execute("DELETE FROM prefs");
    for (auto key = keys.begin(); ok && key != keys.end(); ++key) {
        const auto found = values.find(*key);
        ok = WriteKey(*key, found == values.end() ? nullptr : &found->second);
    }
    if (ok && Execute("COMMIT")) {
        if (checkpointer) {
            checkpointer->Nudge();
        }
        return true;
    }
    lastError = sqlite3_errmsg(db);
    Execute("ROLLBACK");
    return false;
}

std::string PrefsFile::LastError() const {
    return lastError;
}

}  // namespace engine
