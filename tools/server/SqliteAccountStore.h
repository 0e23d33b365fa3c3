#pragma once

#include "tools/server/AccountStore.h"

#include <filesystem>
#include <functional>
#include <mutex>

struct sqlite3;

namespace zorvane::server {

// The account store in one SQLite file (WAL, synchronous FULL, foreign keys on): one connection
// behind a mutex, each call one immediate transaction. A file that is not an account store is
// refused, never changed. Other processes (the admin command) may use the file meanwhile.
class SqliteAccountStore : public AccountStore {
  public:
    // Throws std::runtime_error when the file cannot be opened or is not an account store.
    explicit SqliteAccountStore(const std::filesystem::path& file);
    ~SqliteAccountStore() override;
    SqliteAccountStore(const SqliteAccountStore&) = delete;
    SqliteAccountStore& operator=(const SqliteAccountStore&) = delete;

    DeviceState StateOf(const std::string& address) override;
    std::optional<Account> FindByEmail(const std::string& emailKey) override;
    std::optional<Account> FindById(int64_t id) override;
    std::optional<int64_t> Create(const NewAccount& account, const StoredSecret& activation,
                                  const StoredSecret& session, int64_t now) override;
    void AddSession(int64_t accountId, const StoredSecret& session, int64_t now, int keep) override;
    std::optional<int64_t> SessionAccount(const std::string& digest, int64_t now,
                                          int64_t extendTo) override;
    void EndSession(const std::string& digest) override;
    void AddCode(int64_t accountId, CodeKind kind, const StoredSecret& code, int64_t now) override;
    CodeUse Activate(const std::string& digest, int64_t now) override;
    std::optional<int64_t> Reset(const std::string& digest, const std::string& passwordHash,
                                 int64_t now) override;
    void SetPasswordHash(int64_t accountId, const std::string& passwordHash) override;
    void UpdateProfile(int64_t accountId, const AccountProfile& profile,
                       const std::optional<std::string>& passwordHash,
                       const std::string& keepSession) override;
    std::optional<CloudSave> Upload(int64_t accountId, const CloudSave& save, int64_t now) override;
    std::optional<CloudSave> SaveOf(int64_t accountId) override;
    bool Delete(int64_t accountId) override;
    void Ban(const std::string& address, const std::string& reason, int64_t now) override;
    bool Unban(const std::string& address) override;
    bool BanAccount(const std::string& emailKey) override;
    std::vector<std::string> ListBans() override;

  private:
    void CreateSchema();
    // Runs `work` in one immediate transaction, rolled back when it throws.
    template <typename Work>
    auto InTransaction(Work&& work) -> decltype(work());
    std::optional<Account> FindWhere(const char* condition, const std::string& key);
    void InsertSession(int64_t accountId, const StoredSecret& session, int64_t now);

    std::mutex mutex;
    sqlite3* db = nullptr;
};

}  // namespace zorvane::server
