#pragma once

#include "tools/server/AccountService.h"

#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zorvane::server {

// The account service's part of zorvane-server's command line: the options that turn it on
// (--accounts-db FILE and its neighbours) and the admin subcommand
// `accounts --db FILE ban ADDRESS [--reason TEXT] | unban ADDRESS | ban-account EMAIL | list`,
// safe to run while the server runs.
class AccountCommand {
  public:
    explicit AccountCommand(CLI::App& app);

    bool IsAdmin() const;
    int RunAdmin() const;
    // The service for a server on host; none without --accounts-db. Throws when it cannot
    // start (a bind address off the loopback, a file that is not an account store).
    std::unique_ptr<AccountService> Service(const std::string& host) const;
    // The base of the mails' links once the port is known: --public-url, else the server's own.
    std::string PublicUrl(const std::string& host, int port) const;

  private:
    CLI::App* admin = nullptr;
    std::string database;
    std::string outbox;
    std::string publicUrl;
    int64_t loginWindow = 15 * 60;
    int requestsPerMinute = 120;
    int uploadsPerMinute = 10;
    int registrationsPerDay = 5;
    std::string adminDatabase;
    std::string action;
    std::string subject;
    std::string reason;
};

}  // namespace zorvane::server
