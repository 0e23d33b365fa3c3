/*
 * Declares the account options on the command line and turns the parsed values into either an
 * admin action or a running account service. The constructor binds the options to members, so the
 * other methods give meaningful results only after the CLI::App has parsed. IsAdmin tells which
 * way to go: RunAdmin then works on the store directly and returns an exit code, while Service
 * builds the service from the options and the stored settings. PublicUrl comes last, as it needs
 * the port.
 */
#include "tools/server/AccountCommand.h"

#include "engine/store/Settings.h"
#include "tools/server/AccountText.h"
#include "tools/server/SqliteAccountStore.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <sys/stat.h>

#include <ctime>
#include <stdexcept>

namespace zorvane::server {
namespace {

// Compares the text only and resolves nothing, so any other spelling of a loopback address is
// refused.
bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

}  // namespace

// CLI11 keeps references to the members, so this object must stay in place until parsing is done.
// An option that is not given leaves the member's default from the header.
AccountCommand::AccountCommand(CLI::App& app) {
    app.add_option("--accounts-db", database,
                   "the account service's SQLite file (created when missing); without it "
                   "/account/ answers 404");
    app.add_option("--outbox", outbox, "folder of outgoing mails (default: outbox beside the db)");
    app.add_option("--public-url", publicUrl, "base of links in mails (default http://HOST:PORT/)");
    app.add_option("--login-window", loginWindow, "seconds over which failed logins count")
        ->capture_default_str();
    app.add_option("--requests-per-minute", requestsPerMinute,
                   "account requests one address may make a minute (0: no limit)")
        ->capture_default_str();
    app.add_option("--uploads-per-minute", uploadsPerMinute,
                   "uploads one account may make a minute")
        ->capture_default_str();
    app.add_option("--registrations-per-day", registrationsPerDay,
                   "accounts one address may register a day")
        ->capture_default_str();
    admin = app.add_subcommand("accounts", "administer the account store");
    admin->add_option("--db", adminDatabase, "the account service's SQLite file")->required();
    // IsMember refuses other words while parsing, which is why the last branch of RunAdmin can
    // take the action to be "list".
    admin->add_option("action", action, "ban ADDRESS | unban ADDRESS | ban-account EMAIL | list")
        ->required()
        ->check(CLI::IsMember({"ban", "unban", "ban-account", "list"}));
    // Not required here, since "list" needs no subject; RunAdmin asks for it in the other cases.
    admin->add_option("subject", subject, "the address or e-mail");
    admin->add_option("--reason", reason, "why (ban)");
}

bool AccountCommand::IsAdmin() const {
    return admin->parsed();
}

// Returns 2 for a missing subject, 1 when nothing matched or the store threw, and 0 otherwise.
int AccountCommand::RunAdmin() const {
    if (action != "list" && subject.empty()) {
        fmt::print(stderr, "zorvane-server accounts {}: give the address or e-mail\n", action);
        return 2;
    }
    try {
        SqliteAccountStore store(adminDatabase);
        bool done = true;
        if (action == "ban") {
            store.Ban(subject, reason, std::time(nullptr));
        } else if (action == "unban") {
            done = store.Unban(subject);
        } else if (action == "ban-account") {
            // Builds the key in the same way as the service does, so the e-mail may be typed as at
            // login.
            done = store.BanAccount(AccountText::EmailKey(AccountText::Email(subject)));
        } else {
            for (const std::string& line : store.ListBans()) {
                fmt::print("{}\n", line);
            }
        }
        if (!done) {
            fmt::print(stderr, "zorvane-server accounts {}: no such entry\n", action);
        }
        return done ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvane-server accounts: {}\n", error.what());
        return 1;
    }
}

// The service appends "account/activate?code=" directly, so the base must end in a slash: one
// ending in "/game" becomes "/game/".
std::string AccountCommand::PublicUrl(const std::string& host, int port) const {
    std::string url = publicUrl.empty() ? fmt::format("http://{}:{}/", host, port) : publicUrl;
    if (!url.ends_with('/')) {
        url += '/';
    }
    return url;
}

// The umask is set before the store is opened and holds for the whole process: it turns a file
// mode of 0666 into 0600 and a folder mode of 0777 into 0700.
std::unique_ptr<AccountService> AccountCommand::Service(const std::string& host) const {
    if (database.empty()) {
        return nullptr;
    }
    // Passwords travel in the account forms and this server has no TLS.
    if (!IsLoopback(host)) {
        throw std::runtime_error("the account service listens on the loopback address only");
    }
    // The database and the mails are the owner's alone.
    umask(077);
    AccountSettings settings;
    settings.secureValue = engine::Settings::Get("accounts.secureValue");
    // atoi gives 0 for text that is no number, and max lifts that to 1; an unset value reads as
    // "8".
    settings.minPassword =
        std::max(1, std::atoi(engine::Settings::Get("accounts.minPassword", "8").c_str()));
    settings.storePassword = engine::Settings::Get("store.password");
    settings.loginWindowSeconds = loginWindow;
    settings.requestsPerMinute = requestsPerMinute;
    settings.uploadsPerMinute = uploadsPerMinute;
    settings.registrationsPerDay = registrationsPerDay;
    // SameText matches nothing against an empty value, so the service would refuse each request
    // that has to carry it.
    if (settings.secureValue.empty()) {
        throw std::runtime_error("the setting accounts.secureValue is empty");
    }
    // The database "data/accounts.db" puts the mails in "data/outbox"; a bare file name puts them
    // in "outbox" under the working directory.
    const std::filesystem::path file(database);
    const std::filesystem::path mails =
        outbox.empty() ? file.parent_path() / "outbox" : std::filesystem::path(outbox);
    return std::make_unique<AccountService>(settings, std::make_unique<SqliteAccountStore>(file),
                                            mails);
}

}  // namespace zorvane::server
