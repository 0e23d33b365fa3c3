/*
 * Keeps accounts, their cloud saves, sessions, mailed codes and address bans in SQLite tables, and
 * answers the account service's questions with short SQL statements. Public calls pass their work
 * as a lambda to InTransaction, which holds the mutex and commits or rolls back, so the steps
 * inside one call take effect together or not at all. Sessions and codes are looked up by digest
 * and judged against a time the caller passes in; no clock is read here. The constructor must
 * finish its connection settings and the schema check before other calls can run.
 */
#include "tools/server/SqliteAccountStore.h"

#include "engine/sys/Crypto.h"
#include "tools/server/SqlStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace zorvane::server {
namespace {

constexpr int64_t kApplicationId = 0x5A564143;  // "ZVAC"
constexpr int64_t kSchemaVersion = 1;

constexpr const char* kSchema = R"(
CREATE TABLE accounts (
  id            INTEGER PRIMARY KEY AUTOINCREMENT,
  email         TEXT NOT NULL,
  email_key     TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  activated     INTEGER NOT NULL DEFAULT 0 CHECK (activated IN (0, 1)),
  banned        INTEGER NOT NULL DEFAULT 0 CHECK (banned IN (0, 1)),
  firstname TEXT NOT NULL DEFAULT '', lastname TEXT NOT NULL DEFAULT '',
  country   TEXT NOT NULL DEFAULT '', username TEXT NOT NULL DEFAULT '',
  age           INTEGER NOT NULL DEFAULT 0 CHECK (age BETWEEN 0 AND 150),
  created_at    INTEGER NOT NULL, created_from TEXT NOT NULL);
CREATE TABLE saves (
  account_id  INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
  total_score INTEGER NOT NULL CHECK (total_score BETWEEN 0 AND 2147483647),
  payload     TEXT NOT NULL,
  payload_sha256 TEXT NOT NULL,
  checkdata   TEXT NOT NULL, updated_at INTEGER NOT NULL, revision INTEGER NOT NULL);
CREATE TABLE sessions (
  token_sha256 TEXT PRIMARY KEY,
  account_id   INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  created_at INTEGER NOT NULL, last_used_at INTEGER NOT NULL, expires_at INTEGER NOT NULL);
CREATE INDEX sessions_by_account ON sessions (account_id);
CREATE TABLE codes (
  code_sha256 TEXT PRIMARY KEY,
  account_id  INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  kind TEXT NOT NULL CHECK (kind IN ('activate', 'reset')),
  created_at INTEGER NOT NULL, expires_at INTEGER NOT NULL, used_at INTEGER);
CREATE INDEX codes_by_account ON codes (account_id);
CREATE TABLE bans (address TEXT PRIMARY KEY, reason TEXT NOT NULL DEFAULT '',
                   created_at INTEGER NOT NULL);
CREATE INDEX accounts_by_origin ON accounts (created_from);
PRAGMA application_id = 1515602243;
PRAGMA user_version = 1;
)";

// A session's extended life is written at most once a day, so uploads seldom write it.
constexpr int64_t kExtendStep = 24 * 3600;

// These words are stored in codes.kind and must match its CHECK list and the literals in the
// queries below.
const char* KindName(CodeKind kind) {
    return kind == CodeKind::Activate ? "activate" : "reset";
}

int64_t PragmaValue(sqlite3* db, const char* pragma) {
    SqlStatement query(db, std::string("PRAGMA ") + pragma);
    return query.Step() ? query.Int(0) : 0;
}

}  // namespace

SqliteAccountStore::SqliteAccountStore(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. SQLite usually
        // hands back a handle even when opening fails, and that handle must be closed too.
        const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open the account store: " + reason);
    }
    try {
        // Waits up to 5,000 ms for another process's lock before a statement fails as busy. It is
        // set first so that the statements below already benefit from it.
        sqlite3_busy_timeout(db, 5000);
        SqlStatement::Exec(db, "PRAGMA journal_mode = WAL");
        SqlStatement::Exec(db, "PRAGMA synchronous = FULL");
        // SQLite ignores this setting inside a transaction, so it must come before CreateSchema.
        // It holds for this connection only, and without it deleting an account would leave its
        // saves, sessions and codes behind.
        SqlStatement::Exec(db, "PRAGMA foreign_keys = ON");
        CreateSchema();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the connection is closed here.
        sqlite3_close(db);
        throw;
    }
}

SqliteAccountStore::~SqliteAccountStore() {
    // sqlite3_close refuses while statements are open; the ones used here are local to a call and
    // finalized by then.
    sqlite3_close(db);
}

void SqliteAccountStore::CreateSchema() {
    // Checking and creating share one write transaction, so when two processes open a new file at
    // once, the second waits and then finds the finished schema instead of creating it again.
    InTransaction([this] {
        const int64_t id = PragmaValue(db, "application_id");
        const int64_t tables = [this] {
            SqlStatement count(db, "SELECT count(*) FROM sqlite_schema");
            return count.Step() ? count.Int(0) : 0;
        }();
        // Only a file with no mark and no schema entries counts as new. An unmarked file that
        // already holds a table has id 0 but a count above 0, so it falls to the branch below and
        // is refused.
        if (id == 0 && tables == 0) {
            SqlStatement::Exec(db, kSchema);
        } else if (id != kApplicationId || PragmaValue(db, "user_version") != kSchemaVersion) {
            throw std::runtime_error("the file is not an account store of this version");
        }
        // InTransaction keeps the result in a variable, so the work must return something; callers
        // ignore this 0.
        return 0;
    });
}

// The mutex is not recursive and SQLite does not nest BEGIN, so `work` must not call a method that
// itself uses InTransaction; shared steps belong in plain helpers such as InsertSession. The
// result is built before COMMIT but reaches the caller only if the commit succeeds.
template <typename Work>
auto SqliteAccountStore::InTransaction(Work&& work) -> decltype(work()) {
    // A transaction belongs to the connection, not to a thread. Without the lock, another thread's
    // statements would land inside this one's transaction.
    std::lock_guard lock(mutex);
    // IMMEDIATE takes the write lock at once, so what the work reads cannot be changed by another
    // process before it writes. It stands outside the try because a failed BEGIN leaves nothing to
    // roll back.
    SqlStatement::Exec(db, "BEGIN IMMEDIATE");
    try {
        auto result = work();
        SqlStatement::Exec(db, "COMMIT");
        return result;
    } catch (...) {
        // Called directly rather than through Exec, so that a failing rollback cannot replace the
        // exception being passed on.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

DeviceState SqliteAccountStore::StateOf(const std::string& address) {
    return InTransaction([&] {
        // The ban is tested first, so a banned address reports Banned even if an account was
        // created from it.
        if (SqlStatement(db, "SELECT 1 FROM bans WHERE address = ?", address).Step()) {
            return DeviceState::Banned;
        }
        return SqlStatement(db, "SELECT 1 FROM accounts WHERE created_from = ? LIMIT 1", address)
                       .Step()
                   ? DeviceState::HasAccount
                   : DeviceState::None;
    });
}

// `condition` becomes part of the SQL and must be a literal with exactly one placeholder; the
// caller's value travels only through `key`, which is bound. The column order in the SELECT must
// match the field order of Account, since the row is read by position.
std::optional<Account> SqliteAccountStore::FindWhere(const char* condition,
                                                     const std::string& key) {
    return InTransaction([&]() -> std::optional<Account> {
        SqlStatement query(db,
                           std::string("SELECT id, email, password_hash, activated, banned, "
                                       "firstname, lastname, country, username, age "
                                       "FROM accounts WHERE ") +
                               condition,
                           key);
        if (!query.Step()) {
            return std::nullopt;
        }
        return Account{query.Int(0),
                       query.Text(1),
                       query.Text(2),
                       query.Int(3) != 0,
                       query.Int(4) != 0,
                       {query.Text(5), query.Text(6), query.Text(7), query.Text(8),
                        static_cast<int>(query.Int(9))}};
    });
}

std::optional<Account> SqliteAccountStore::FindByEmail(const std::string& emailKey) {
    return FindWhere("email_key = ?", emailKey);
}

std::optional<Account> SqliteAccountStore::FindById(int64_t id) {
    // FindWhere binds its key as text, so an id such as 42 goes in as "42" and the CAST turns it
    // back into a number.
    return FindWhere("id = CAST(? AS INTEGER)", std::to_string(id));
}

// Opens no transaction of its own: call it only from work already running in InTransaction. A
// digest that is already stored breaks the primary key and throws, which undoes the caller's other
// steps as well.
void SqliteAccountStore::InsertSession(int64_t accountId, const StoredSecret& session,
                                       int64_t now) {
    SqlStatement(db,
                 "INSERT INTO sessions (token_sha256, account_id, created_at, last_used_at, "
                 "expires_at) VALUES (?, ?, ?, ?, ?)",
                 session.digest, accountId, now, now, session.expiresAt)
        .Run();
}

std::optional<int64_t> SqliteAccountStore::Create(const NewAccount& account,
                                                  const StoredSecret& activation,
                                                  const StoredSecret& session, int64_t now) {
    return InTransaction([&]() -> std::optional<int64_t> {
        // The write lock is already held, so no other writer can take the address between this
        // test and the insert. An address in use gives an empty result rather than an exception.
        if (SqlStatement(db, "SELECT 1 FROM accounts WHERE email_key = ?", account.emailKey)
                .Step()) {
            return std::nullopt;
        }
        SqlStatement(db,
                     "INSERT INTO accounts (email, email_key, password_hash, created_at, "
                     "created_from) VALUES (?, ?, ?, ?, ?)",
                     account.email, account.emailKey, account.passwordHash, now,
                     account.createdFrom)
            .Run();
        // Read this before the next insert: codes and sessions have rowids too, so inserting into
        // them would overwrite the value.
        const int64_t id = sqlite3_last_insert_rowid(db);
        SqlStatement(db,
                     "INSERT INTO codes (code_sha256, account_id, kind, created_at, expires_at) "
                     "VALUES (?, ?, 'activate', ?, ?)",
                     activation.digest, id, now, activation.expiresAt)
            .Run();
        InsertSession(id, session, now);
        return id;
    });
}

void SqliteAccountStore::AddSession(int64_t accountId, const StoredSecret& session, int64_t now,
                                    int keep) {
    // The new session goes in first and so counts towards `keep`. With keep = 3 and sessions
    // created at 10, 20 and 30, one added at 40 removes that of 10. The rowid settles ties between
    // sessions created at the same time.
    InTransaction([&] {
        InsertSession(accountId, session, now);
        return SqlStatement(db,
                            "DELETE FROM sessions WHERE account_id = ? AND token_sha256 NOT IN "
                            "(SELECT token_sha256 FROM sessions WHERE account_id = ? "
                            "ORDER BY created_at DESC, rowid DESC LIMIT ?)",
                            accountId, accountId, keep)
            .Run();
    });
}

std::optional<int64_t> SqliteAccountStore::SessionAccount(const std::string& digest, int64_t now,
                                                          int64_t extendTo) {
    return InTransaction([&]() -> std::optional<int64_t> {
        SqlStatement query(db,
                           "SELECT account_id, expires_at FROM sessions "
                           "WHERE token_sha256 = ? AND expires_at > ?",
                           digest, now);
        if (!query.Step()) {
            return std::nullopt;
        }
        const int64_t accountId = query.Int(0);
        // Writes only when the stored expiry lies more than a day (86,400 s) short of the wanted
        // one. With an expiry of 1,000,000, an extendTo of 1,086,400 writes nothing, while
        // 1,086,401 does. last_used_at moves only along with it, so it is not the exact time of
        // last use.
        if (query.Int(1) < extendTo - kExtendStep) {
            SqlStatement(db,
                         "UPDATE sessions SET last_used_at = ?, expires_at = ? "
                         "WHERE token_sha256 = ?",
                         now, extendTo, digest)
                .Run();
        }
        return accountId;
    });
}

void SqliteAccountStore::EndSession(const std::string& digest) {
    InTransaction([&] {
        return SqlStatement(db, "DELETE FROM sessions WHERE token_sha256 = ?", digest).Run();
    });
}

void SqliteAccountStore::AddCode(int64_t accountId, CodeKind kind, const StoredSecret& code,
                                 int64_t now) {
    InTransaction([&] {
        // A new reset code replaces the account's earlier ones, so just the latest works.
        // Activation codes are left to stand side by side.
        if (kind == CodeKind::Reset) {
            SqlStatement(db, "DELETE FROM codes WHERE account_id = ? AND kind = 'reset'", accountId)
                .Run();
        }
        return SqlStatement(db,
                            "INSERT INTO codes (code_sha256, account_id, kind, created_at, "
                            "expires_at) VALUES (?, ?, ?, ?, ?)",
                            code.digest, accountId, KindName(kind), now, code.expiresAt)
            .Run();
    });
}

// A used code is marked, not deleted, so following the same link again gives AlreadyDone instead
// of Invalid. Expiry is tested first: once the time has passed, a used code is Invalid as well.
CodeUse SqliteAccountStore::Activate(const std::string& digest, int64_t now) {
    return InTransaction([&] {
        SqlStatement query(db,
                           "SELECT account_id, used_at FROM codes WHERE code_sha256 = ? AND "
                           "kind = 'activate' AND expires_at > ?",
                           digest, now);
        if (!query.Step()) {
            return CodeUse::Invalid;
        }
        if (!query.IsNull(1)) {
            return CodeUse::AlreadyDone;
        }
        SqlStatement(db, "UPDATE codes SET used_at = ? WHERE code_sha256 = ?", now, digest).Run();
        SqlStatement(db, "UPDATE accounts SET activated = 1 WHERE id = ?", query.Int(0)).Run();
        return CodeUse::Done;
    });
}

std::optional<int64_t> SqliteAccountStore::Reset(const std::string& digest,
                                                 const std::string& passwordHash, int64_t now) {
    // Unknown, expired and already used codes all give the same empty result. On success the
    // password changes, the account becomes active even if its activation code was never used, and
    // all its sessions end, so a new login is needed everywhere.
    return InTransaction([&]() -> std::optional<int64_t> {
        SqlStatement query(db,
                           "SELECT account_id FROM codes WHERE code_sha256 = ? AND kind = 'reset' "
                           "AND used_at IS NULL AND expires_at > ?",
                           digest, now);
        if (!query.Step()) {
            return std::nullopt;
        }
        const int64_t accountId = query.Int(0);
        SqlStatement(db, "UPDATE codes SET used_at = ? WHERE code_sha256 = ?", now, digest).Run();
        SqlStatement(db,
                     "DELETE FROM codes WHERE account_id = ? AND kind = 'reset' AND "
                     "code_sha256 <> ?",
                     accountId, digest)
            .Run();
        SqlStatement(db, "UPDATE accounts SET password_hash = ?, activated = 1 WHERE id = ?",
                     passwordHash, accountId)
            .Run();
        SqlStatement(db, "DELETE FROM sessions WHERE account_id = ?", accountId).Run();
        return accountId;
    });
}

// Leaves sessions alone, unlike Reset and UpdateProfile with a new password.
void SqliteAccountStore::SetPasswordHash(int64_t accountId, const std::string& passwordHash) {
    InTransaction([&] {
        return SqlStatement(db, "UPDATE accounts SET password_hash = ? WHERE id = ?", passwordHash,
                            accountId)
            .Run();
    });
}

void SqliteAccountStore::UpdateProfile(int64_t accountId, const AccountProfile& profile,
                                       const std::optional<std::string>& passwordHash,
                                       const std::string& keepSession) {
    // The username column is not written. An age outside 0 to 150 breaks the table's CHECK, which
    // throws and undoes the whole update, password included.
    InTransaction([&] {
        SqlStatement(db,
                     "UPDATE accounts SET firstname = ?, lastname = ?, country = ?, age = ? "
                     "WHERE id = ?",
                     profile.firstname, profile.lastname, profile.country, profile.age, accountId)
            .Run();
        if (passwordHash) {
            SqlStatement(db, "UPDATE accounts SET password_hash = ? WHERE id = ?", *passwordHash,
                         accountId)
                .Run();
            // `keepSession` is a token digest, as stored; the session it names survives while the
            // account's others end.
            SqlStatement(db, "DELETE FROM sessions WHERE account_id = ? AND token_sha256 <> ?",
                         accountId, keepSession)
                .Run();
        }
        return 0;
    });
}

std::optional<CloudSave> SqliteAccountStore::Upload(int64_t accountId, const CloudSave& save,
                                                    int64_t now) {
    // Hashed before the transaction, so a large payload does not hold up other callers.
    const std::string digest = engine::Crypto::Sha256Hex(save.payload);
    return InTransaction([&]() -> std::optional<CloudSave> {
        SqlStatement stored(db,
                            "SELECT total_score, payload, checkdata, payload_sha256 FROM saves "
                            "WHERE account_id = ?",
                            accountId);
        if (stored.Step()) {
            // A returned save means the stored one won and nothing was written; an empty result
            // means the upload was accepted. With 500 stored, 400 gets the stored save back, while
            // 500 with a different payload replaces it.
            if (save.score < stored.Int(0)) {
                return CloudSave{stored.Int(0), stored.Text(1), stored.Text(2)};
            }
            if (stored.Text(3) == digest) {
                return std::nullopt;  // the same save again: nothing to write
            }
        }
        // In the update part, `excluded` is the row that was to be inserted, while the bare
        // `revision` is the stored one, so the first upload writes 1 and the next change 2.
        SqlStatement(db,
                     "INSERT INTO saves (account_id, total_score, payload, payload_sha256, "
                     "checkdata, updated_at, revision) VALUES (?, ?, ?, ?, ?, ?, 1) "
                     "ON CONFLICT (account_id) DO UPDATE SET total_score = excluded.total_score, "
                     "payload = excluded.payload, payload_sha256 = excluded.payload_sha256, "
                     "checkdata = excluded.checkdata, updated_at = excluded.updated_at, "
                     "revision = revision + 1",
                     accountId, save.score, save.payload, digest, save.checkdata, now)
            .Run();
        return std::nullopt;
    });
}

std::optional<CloudSave> SqliteAccountStore::SaveOf(int64_t accountId) {
    return InTransaction([&]() -> std::optional<CloudSave> {
        SqlStatement stored(
            db, "SELECT total_score, payload, checkdata FROM saves WHERE account_id = ?",
            accountId);
        if (!stored.Step()) {
            return std::nullopt;
        }
        return CloudSave{stored.Int(0), stored.Text(1), stored.Text(2)};
    });
}

// The foreign keys cascade to the account's save, sessions and codes. SQLite does not count
// cascaded rows, so the result tells only whether the account itself existed.
bool SqliteAccountStore::Delete(int64_t accountId) {
    return InTransaction(
        [&] { return SqlStatement(db, "DELETE FROM accounts WHERE id = ?", accountId).Run() > 0; });
}

// Banning an address again replaces the reason but keeps the original created_at.
void SqliteAccountStore::Ban(const std::string& address, const std::string& reason, int64_t now) {
    InTransaction([&] {
        return SqlStatement(db,
                            "INSERT INTO bans (address, reason, created_at) VALUES (?, ?, ?) "
                            "ON CONFLICT (address) DO UPDATE SET reason = excluded.reason",
                            address, reason, now)
            .Run();
    });
}

bool SqliteAccountStore::Unban(const std::string& address) {
    return InTransaction(
        [&] { return SqlStatement(db, "DELETE FROM bans WHERE address = ?", address).Run() > 0; });
}

// True also when the account was already banned, because SQLite counts matched rows, not altered
// values. Its sessions are not removed here.
bool SqliteAccountStore::BanAccount(const std::string& emailKey) {
    return InTransaction([&] {
        return SqlStatement(db, "UPDATE accounts SET banned = 1 WHERE email_key = ?", emailKey)
                   .Run() > 0;
    });
}

std::vector<std::string> SqliteAccountStore::ListBans() {
    // Both lists are read in one transaction and so show the same moment. Address lines hold a tab
    // before the reason; account lines start with "account ".
    return InTransaction([&] {
        std::vector<std::string> lines;
        SqlStatement bans(db, "SELECT address, reason FROM bans ORDER BY address");
        while (bans.Step()) {
            lines.push_back(bans.Text(0) + "\t" + bans.Text(1));
        }
        SqlStatement accounts(db, "SELECT email FROM accounts WHERE banned = 1 ORDER BY id");
        while (accounts.Step()) {
            lines.push_back("account " + accounts.Text(0));
        }
        return lines;
    });
}

}  // namespace zorvane::server
