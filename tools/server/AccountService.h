#pragma once

#include "tools/server/AccountStore.h"
#include "tools/server/FormBody.h"
#include "tools/server/Outbox.h"
#include "tools/server/PasswordHash.h"
#include "tools/server/RateLimiter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace zorvane::server {

class DataServer;

struct AccountSettings {
    std::string publicUrl;  // the base of mail links, ending in "/"
    std::string secureValue;
    int minPassword = 8;
    std::string storePassword;  // deciphers uploads
    int64_t loginWindowSeconds = 15 * 60;
    int requestsPerMinute = 120;  // any account request from one address; 0: no limit
    int uploadsPerMinute = 10;    // of one account (the game's cycle needs 4)
    int registrationsPerDay = 5;  // from one address
};

// The account service of zorvane-server: the game's account requests (ban check, login,
// activation, registration, passwords, profile, the 15-second upload) under /account/, in the
// reply forms the game reads. Every request is checked whole before the store is touched, so a
// refusal stores nothing and sends no mail. Routes are added before the data server's own.
class AccountService {
  public:
    static constexpr size_t maxFormBytes = 8 * 1024;
    static constexpr size_t maxUploadBytes = 3 * 1024 * 1024;
    static constexpr size_t maxPayloadBytes = 2 * 1024 * 1024;
    static constexpr size_t maxCheckdataBytes = 64 * 1024;
    static constexpr size_t maxFieldBytes = 1024;

    AccountService(AccountSettings settings, std::unique_ptr<AccountStore> store,
                   std::filesystem::path outbox);
    ~AccountService();

    // Before the server binds: its own file route comes after these.
    void AddRoutes(DataServer& server);
    // Before the server runs, once its port is known.
    void SetPublicUrl(std::string url) { settings.publicUrl = std::move(url); }

  private:
    struct Reply {
        int status = 200;
        std::string text;
        bool html = false;
    };
    struct Request {
        const FormBody& form;
        const std::string& address;
        int64_t now;
    };
    using Handler = Reply (AccountService::*)(const Request&);
    struct SignedRequest {
        FormBody::Fields fields;
        Account account;
    };

    void AddPost(DataServer& server, const std::string& path, Handler handler, size_t maxBytes);
    void Serve(const httplib::Request& request, httplib::Response& response, Handler handler);
    void Send(httplib::Response& response, const Reply& reply) const;

    Reply BanCheck(const Request& request);
    Reply Login(const Request& request);
    Reply Activation(const Request& request);
    Reply Resend(const Request& request);
    Reply Upload(const Request& request);
    Reply Register(const Request& request);
    Reply Forgot(const Request& request);
    Reply Reset(const Request& request);
    Reply Update(const Request& request);
    Reply Refresh(const Request& request);
    Reply Logout(const Request& request);
    Reply Delete(const Request& request);
    Reply ResetFormPost(const Request& request);
    Reply ActivatePage(const std::string& code, int64_t now);
    Reply ResetFormPage(const std::string& code) const;

    // Shared steps; each gives the refusal, or nothing when the request may go on.
    std::optional<Reply> RefusedSecure(const FormBody::Fields& fields, const char* name) const;
    std::optional<Reply> RefusedBan(const std::string& address, const Account* account);
    std::optional<Reply> RefusedPassword(const std::string& password) const;
    // The account of the request's live session token when it is the account the request
    // names and neither it nor the device is banned; otherwise the refusal.
    std::variant<Account, Reply> SignedIn(const FormBody::Fields& fields, const Request& request,
                                          const std::function<bool(const Account&)>& isNamed);
    // Checks e-mail and password with the login limits; the account, or the refusal.
    std::variant<Account, Reply> CheckLogin(const std::string& email, const std::string& password,
                                            const std::string& address, int64_t now);
    // A profile request's fields, whole and clean, from the session of the account it names.
    std::variant<SignedRequest, Reply> ProfileRequest(
        const Request& request, std::initializer_list<std::string_view> required,
        std::initializer_list<std::string_view> optional);
    std::string NewSession(int64_t accountId, int64_t now);
    bool MailActivation(const Account& account, int64_t now, bool throttled);
    void MailReset(const Account& account, const std::string& address, int64_t now);
    std::optional<AccountProfile> ProfileFrom(const FormBody::Fields& fields,
                                              const AccountProfile& current, Reply& refusal) const;

    AccountSettings settings;
    std::unique_ptr<AccountStore> store;
    Outbox outbox;
    PasswordHash hasher;
    RateLimiter limiter;
};

}  // namespace zorvane::server
