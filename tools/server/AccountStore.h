#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvane::server {

struct AccountProfile {
    std::string firstname;
    std::string lastname;
    std::string country;
    std::string username;
    int age = 0;
};

struct Account {
    int64_t id = 0;
    std::string email;  // as registered
    std::string passwordHash;
    bool activated = false;
    bool banned = false;
    AccountProfile profile;
};

struct NewAccount {
    std::string email;
    std::string emailKey;  // lower-cased: the lookup
    std::string passwordHash;
    std::string createdFrom;
};

struct CloudSave {
    int64_t score = 0;  // the payload's own total score
    std::string payload;
    std::string checkdata;
};

// A secret handed out (a session token, an activation or reset code): only its digest is
// stored, with its end of life in epoch seconds.
struct StoredSecret {
    std::string digest;
    int64_t expiresAt = 0;
};

enum class DeviceState { None, HasAccount, Banned };
enum class CodeKind { Activate, Reset };
enum class CodeUse { Done, AlreadyDone, Invalid };

// Where the account service keeps accounts, saves, sessions, codes and bans. Each call is one
// transaction, validated by the caller before it is made, so another engine can take the
// place of SQLite behind these calls alone. Calls may come from many threads at once.
class AccountStore {
  public:
    virtual ~AccountStore() = default;

    virtual DeviceState StateOf(const std::string& address) = 0;
    virtual std::optional<Account> FindByEmail(const std::string& emailKey) = 0;
    virtual std::optional<Account> FindById(int64_t id) = 0;
    // The new id; none when an account already uses the address.
    virtual std::optional<int64_t> Create(const NewAccount& account, const StoredSecret& activation,
                                          const StoredSecret& session, int64_t now) = 0;

    // A session of the account; the oldest go beyond `keep`.
    virtual void AddSession(int64_t accountId, const StoredSecret& session, int64_t now,
                            int keep) = 0;
    // The account of a live session, whose life is then extended to `extendTo`.
    virtual std::optional<int64_t> SessionAccount(const std::string& digest, int64_t now,
                                                  int64_t extendTo) = 0;
    virtual void EndSession(const std::string& digest) = 0;

    // A new code; a reset code ends the account's earlier ones.
    virtual void AddCode(int64_t accountId, CodeKind kind, const StoredSecret& code,
                         int64_t now) = 0;
    // Activates the code's account and marks it used.
    virtual CodeUse Activate(const std::string& digest, int64_t now) = 0;
    // Sets the password of an unused, live reset code's account, ends its sessions and codes
    // and activates it (the mail has been read); none when the code is not valid.
    virtual std::optional<int64_t> Reset(const std::string& digest, const std::string& passwordHash,
                                         int64_t now) = 0;
    virtual void SetPasswordHash(int64_t accountId, const std::string& passwordHash) = 0;
    // The profile and, when given, a new password that ends every session but `keepSession`.
    virtual void UpdateProfile(int64_t accountId, const AccountProfile& profile,
                               const std::optional<std::string>& passwordHash,
                               const std::string& keepSession) = 0;

    // Stores the save unless the stored one has a higher score; the save kept when it does.
    virtual std::optional<CloudSave> Upload(int64_t accountId, const CloudSave& save,
                                            int64_t now) = 0;
    virtual std::optional<CloudSave> SaveOf(int64_t accountId) = 0;

    virtual bool Delete(int64_t accountId) = 0;
    virtual void Ban(const std::string& address, const std::string& reason, int64_t now) = 0;
    virtual bool Unban(const std::string& address) = 0;
    virtual bool BanAccount(const std::string& emailKey) = 0;
    // "ADDRESS\tREASON" lines, then "account EMAIL" for banned accounts.
    virtual std::vector<std::string> ListBans() = 0;
};

}  // namespace zorvane::server
