/*
 * Drives a running account server over HTTP and checks its text replies, the mails it sent and,
 * for saves, the row in its SQLite database. A refusal often comes with status 200 and a text
 * starting with "Error: ", so the tests compare the text and not just the status. A test gets its
 * token from ActiveAccount or cuts it out of a reply with TokenOf, and passes it on with later
 * requests. Each test makes its own server, and several count on the first account having id 1.
 */
#include "tests/server/AccountServer.h"

#include "src/language/AES.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zvtest {
namespace {

const std::string kAlice = "alice@example.com";
const std::string kPassword = "hunter22";

// The stored save as the database holds it: score and payload.
std::pair<int64_t, std::string> StoredSave(const AccountServer& server, int accountId) {
    sqlite3* db = nullptr;
    // A separate read-only connection, so looking at the save cannot change it while the server
    // runs.
    sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT total_score, payload FROM saves WHERE account_id = ?", -1,
                       &query, nullptr);
    sqlite3_bind_int(query, 1, accountId);
    // Returned when the account has no save, so a test that expects one fails on the comparison.
    std::pair<int64_t, std::string> save{-1, ""};
    if (sqlite3_step(query) == SQLITE_ROW) {
        // The column's text belongs to the statement, so it is copied before sqlite3_finalize
        // frees it.
        save = {sqlite3_column_int64(query, 0),
                reinterpret_cast<const char*>(sqlite3_column_text(query, 1))};
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return save;
}

// The token is the last field of a reply: "1,1,abc" gives "abc". A reply without a comma, such as
// "2", comes back whole, because npos + 1 wraps to 0.
std::string TokenOf(const std::string& reply) {
    return reply.substr(reply.rfind(',') + 1);
}

// The tests see three answers: "3" before an account is registered, "1" once there is one, and "2"
// while the address is banned.
Answer BanCheck(const AccountServer& server) {
    return server.Post("/account/banned", {{"ip", "1"}, {"secureid", AccountServer::Secure()}});
}

TEST(AccountService, RegistersActivatesAndLogsIn) {
    AccountServer server;
    EXPECT_EQ(BanCheck(server).text, "3");
    const Answer registered = server.Register(kAlice, kPassword);
    ASSERT_EQ(registered.status, 200);
    EXPECT_TRUE(registered.text.starts_with("1,1,"));
    EXPECT_EQ(TokenOf(registered.text).size(), 43u);
    ASSERT_EQ(server.Mails("activation").size(), 1u);
    const std::string link = server.MailLine("activation", "Link");
    EXPECT_TRUE(link.starts_with(server.BaseUrl() + "account/activate?code="));
    EXPECT_EQ(BanCheck(server).text, "1");

    // Not yet activated: "2", and no second mail within the minute.
    EXPECT_EQ(server.Login(" " + kAlice + " ", kPassword).text, "2");
    EXPECT_EQ(server.Mails("activation").size(), 1u);

    // The mailed link is absolute and Get takes a path, so everything before "/account/" is cut
    // off.
    const std::string path = link.substr(link.find("/account/"));
    EXPECT_EQ(server.Get(path).status, 200);
    EXPECT_EQ(server.Get(path).status, 200);  // already activated
    EXPECT_EQ(server.Get("/account/activate?code=nonsense").status, 400);
    const Answer login = server.Login(kAlice, kPassword);
    // The third field is the first name and the seventh the age, both still unset here;
    // RefusesBadAccountTexts fills them and reads them back.
    EXPECT_TRUE(login.text.starts_with("1,1,,,,,0,alice@example.com,")) << login.text;
    EXPECT_EQ(TokenOf(login.text).size(), 43u);
    // An unknown address and a wrong password get the same text, so the reply does not tell which
    // addresses have an account.
    EXPECT_EQ(server.Login("nobody@example.com", kPassword).text,
              "Error: wrong e-mail or password");
    EXPECT_EQ(server.Login(kAlice, "wrongpass").text, "Error: wrong e-mail or password");
}

TEST(AccountService, KeepsTheHigherScoredSaveOfTwoDevices) {
    AccountServer server;
    const std::string deviceA = server.ActiveAccount(kAlice, kPassword);
    // A second login gives a second token and leaves the first one valid: both devices upload
    // below.
    const std::string deviceB = TokenOf(server.Login(kAlice, kPassword).text);
    ASSERT_NE(deviceA, deviceB);

    const std::string saveA = AccountServer::Payload(1000, "A");
    EXPECT_EQ(server.UploadSave(kAlice, deviceA, saveA, 1000).text, "1");
    // The score of record is the payload's own, not the field's (which runs ahead of it).
    EXPECT_EQ(server.UploadSave(kAlice, deviceB, AccountServer::Payload(900, "B"), 1005).text,
              "2,1,1000," + saveA);
    // Device B sends back the save it was just handed. Its score equals the stored one, so it is
    // accepted.
    EXPECT_EQ(server.UploadSave(kAlice, deviceB, saveA, 1000).text, "1");
    // Only a lower score loses: 900 against 1000 was answered with the stored save, while a
    // different save of 1000 replaces it.
    const std::string equal = AccountServer::Payload(1000, "A2");
    EXPECT_EQ(server.UploadSave(kAlice, deviceA, equal, 1000).text, "1");
    EXPECT_EQ(StoredSave(server, 1), std::make_pair(int64_t{1000}, equal));
}

TEST(AccountService, RefusesBadUploadsAndKeepsTheStoredSave) {
    AccountServer server;
    const std::string token = server.ActiveAccount(kAlice, kPassword);
    const std::string bobToken = server.ActiveAccount("bob@example.com", kPassword);
    const std::string stored = AccountServer::Payload(500, "stored");
    ASSERT_EQ(server.UploadSave(kAlice, token, stored, 500).text, "1");

    // Its score of 900 beats the stored 500, so it would replace the stored save if a refusal did
    // not hold.
    const std::string good = AccountServer::Payload(900);
    using Form = AccountServer::Form;
    // Builds a complete, valid form, so that a case differs from it in one point and the refusal
    // can be put down to that. An empty token leaves the field out instead of sending it empty.
    auto form = [&](std::string payload, std::string tokenValue) {
        Form fields = {{"ip", "1"},         {"secureid", AccountServer::Secure()},
                       {"email", kAlice},   {"totalscore", "900"},
                       {"checkdata", "{}"}, {"payload", payload}};
        if (!tokenValue.empty()) {
            fields.emplace_back("token", tokenValue);
        }
        return fields;
    };
    // Works on a copy, so the form passed in stays as it was. A name that is not in the form
    // changes nothing.
    auto with = [](Form fields, const std::string& name, const std::string& value) {
        for (auto& field : fields) {
            if (field.first == name) {
                field.second = value;
            }
        }
        return fields;
    };
    // Appends without looking for the name, which is how a form comes to hold the same field
    // twice.
    auto plus = [](Form fields, const std::string& name, const std::string& value) {
        fields.emplace_back(name, value);
        return fields;
    };
    // Four characters over 2 MiB but well under the 3 MiB allowed for a body, so the request is
    // read and the refusal comes from the check on the save's size.
    const std::string tooLarge(2 * 1024 * 1024 + 4, 'A');
    struct Case {
        const char* what;
        Form fields;
        int status;
        std::string text;
    };
    // A wrong secure value gives 403 and a malformed form 400; the other refusals come with 200
    // and are told apart by their text alone.
    const std::vector<Case> cases = {
        {"wrong secure value", with(form(good, token), "secureid", "nope"), 403,
         "Error: request not accepted"},
        {"no token", form(good, ""), 200, "Error: please log in again"},
        {"another account's e-mail", form(good, bobToken), 200, "Error: please log in again"},
        {"unknown token", form(good, std::string(43, 'x')), 200, "Error: please log in again"},
        {"payload not a save", form("abc", token), 200, "Error: the save could not be read"},
        {"payload under another key",
         form(zorvane::AES::Encrypt("AgEAAAA", "otherkey").text, token), 200,
         "Error: the save could not be read"},
        {"payload too large", form(tooLarge, token), 200, "Error: the save is too large"},
        {"e-mail twice", plus(form(good, token), "email", kAlice), 400, "Error: bad request"},
        {"score not a number", with(form(good, token), "totalscore", "x"), 400,
         "Error: bad request"},
    };
    for (const Case& c : cases) {
        const Answer answer = server.Upload(c.fields);
        EXPECT_EQ(answer.status, c.status) << c.what;
        EXPECT_EQ(answer.text, c.text) << c.what;
        // Checked after each case and not once at the end, so a failure names the case that
        // changed the save.
        EXPECT_EQ(StoredSave(server, 1), std::make_pair(int64_t{500}, stored)) << c.what;
    }
    // A body beyond 3 MiB is refused before it is read.
    EXPECT_EQ(server.AnnounceBody("/account/upload", 3 * 1024 * 1024 + 1).status, 413);
    // The login takes a much smaller body than the upload: 8193 bytes, one more than 8 KiB, are
    // already too many.
    EXPECT_EQ(server.AnnounceBody("/account/login", 8 * 1024 + 1).status, 413);
    EXPECT_EQ(StoredSave(server, 1), std::make_pair(int64_t{500}, stored));
    // The upload also reads a true form.
    EXPECT_EQ(server.Post("/account/upload", form(good, token)).text, "1");
}

TEST(AccountService, RefusesBadAccountTexts) {
    AccountServer server;
    const std::string secure = AccountServer::Secure();
    // Quotes allow a comma in an address, but in the comma-separated replies it would shift the
    // fields after it.
    EXPECT_EQ(server.Register("\"a,b\"@example.com", kPassword).text,
              "Error: please enter a valid e-mail address");
    EXPECT_EQ(server.Register(kAlice, "short").text,
              "Error: the password must have at least 8 characters");
    // The explicit length keeps the zero byte and the "b" after it; without it the string would
    // end at "a".
    EXPECT_EQ(server.Login(kAlice, std::string("a\0b", 3)).status, 400);
    const std::string token = server.ActiveAccount(kAlice, kPassword);
    EXPECT_EQ(server.Register(kAlice, kPassword).text,
              "Error: an account with this e-mail already exists");
    // Sends the fields that the updates share, with an empty new password, and adds those under
    // test.
    auto update = [&](AccountServer::Form extra) {
        AccountServer::Form fields = {{"id", "1"},
                                      {"secure", secure},
                                      {"newpassword", ""},
                                      {"changePassword", "1"},
                                      {"token", token}};
        fields.insert(fields.end(), extra.begin(), extra.end());
        return server.Post("/account/update", fields).text;
    };
    EXPECT_EQ(update({{"firstname", "a,b"}}), "Error: names may not contain commas");
    EXPECT_EQ(update({{"age", "151"}}), "Error: wrong age");
    EXPECT_EQ(update({{"email", "bob@example.com"}}),
              "Error: the e-mail address cannot be changed here");
    // The address may be sent along when it is the account's own, even in its escaped spelling;
    // another address was refused just above.
    EXPECT_EQ(update({{"firstname", "Alice"}, {"age", "33"}, {"email", "alice%40example.com"}}),
              "1");
    // An empty new password kept the old one.
    EXPECT_TRUE(server.Login(kAlice, kPassword).text.starts_with("1,1,Alice,,,,33,"));
    // The token belongs to account 1, so it opens nothing under id 2.
    EXPECT_EQ(
        server.Post("/account/refresh", {{"id", "2"}, {"secure", secure}, {"token", token}}).text,
        "Error: please log in again");
    // A refresh returns the same fields as a login, but without a token at the end.
    EXPECT_EQ(
        server.Post("/account/refresh", {{"id", "1"}, {"secure", secure}, {"token", token}}).text,
        "1,1,Alice,,,,33,alice@example.com");
}

TEST(AccountService, MeetsBothSpellingsOfTheStoredAddressAndTrimsPasswords) {
    AccountServer server;
    const Answer registered = server.Register(kAlice, "  hunter22  ");
    // The token from the registration already works for uploads, although the account is not
    // activated in this test.
    const std::string token = TokenOf(registered.text);
    // After a registration the game stores the address escaped and sends it so.
    EXPECT_EQ(server.UploadSave("alice%40example.com", token, AccountServer::Payload(5)).text, "1");
    // The resend escapes the stored form once more: "alice%2540example.com" on the wire.
    EXPECT_EQ(server
                  .Post("/account/resend",
                        {{"email", "alice%40example.com"}, {"secureid", AccountServer::Secure()}})
                  .text,
              "Error: an activation e-mail was sent less than a minute ago");
    EXPECT_EQ(server
                  .Post("/account/activation",
                        {{"email", "alice%40example.com"}, {"secureid", AccountServer::Secure()}})
                  .text,
              "2");
    // "2" means the password matched and only the activation is still open; a wrong password would
    // give an error text.
    EXPECT_EQ(server.Login(kAlice, "  hunter22  ").text, "2");
}

TEST(AccountService, LimitsFailedLogins) {
    // A short window, so that the test can wait until it has passed.
    AccountServer server({"--login-window", "20"});
    server.ActiveAccount(kAlice, kPassword);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(server.Login(kAlice, "wrongpass").text, "Error: wrong e-mail or password");
    }
    // Five failures use up the attempts, so now even the right password is refused.
    EXPECT_EQ(server.Login(kAlice, kPassword).text,
              "Error: too many attempts. Please try again in 1 minutes.");
    // Once the server's window has passed, the right password logs in again.
    std::string reply;
    // Tries once a second instead of sleeping for a fixed time, and gives up after 60 tries. Tries
    // made during the lock must not prolong it, or the loop would never get through.
    for (int second = 0; second < 60 && !reply.starts_with("1,1,"); ++second) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        reply = server.Login(kAlice, kPassword).text;
    }
    EXPECT_TRUE(reply.starts_with("1,1,")) << reply;
}

TEST(AccountService, ResetsAForgottenPasswordOnce) {
    AccountServer server;
    const std::string oldToken = server.ActiveAccount(kAlice, kPassword);
    const std::string secure = AccountServer::Secure();
    // An unknown address gets the same "1" as a known one; only the missing mail shows the
    // difference.
    EXPECT_EQ(
        server.Post("/account/forgot", {{"email", "nobody@example.com"}, {"secure", secure}}).text,
        "1");
    EXPECT_TRUE(server.Mails("reset").empty());
    EXPECT_EQ(server.Post("/account/forgot", {{"email", kAlice}, {"secure", secure}}).text, "1");
    ASSERT_EQ(server.Mails("reset").size(), 1u);
    const std::string code = server.MailLine("reset", "Code");
    EXPECT_EQ(server.MailLine("reset", "Link"),
              server.BaseUrl() + "account/reset-form?code=" + code);
    auto reset = [&](const std::string& password) {
        return server
            .Post("/account/reset", {{"code", code}, {"password", password}, {"secure", secure}})
            .text;
    };
    // A refused password does not use up the code: the next call still succeeds with it, and only
    // the one after that finds it spent.
    EXPECT_EQ(reset("short"), "Error: the password must have at least 8 characters");
    EXPECT_EQ(reset("newpass99"), "1");
    EXPECT_EQ(reset("newpass99"), "Error: this reset code is not valid (it may have expired)");
    // The reset also ends the sessions from before it, so the old token no longer uploads.
    EXPECT_EQ(server.UploadSave(kAlice, oldToken, AccountServer::Payload(1)).text,
              "Error: please log in again");
    EXPECT_EQ(server.Login(kAlice, kPassword).text, "Error: wrong e-mail or password");
    EXPECT_TRUE(server.Login(kAlice, "newpass99").text.starts_with("1,1,"));
}

TEST(AccountService, BansAnAddressWhileRunning) {
    AccountServer server;
    server.ActiveAccount(kAlice, kPassword);
    // The ban is written by a second process into the database the server has open, so the server
    // has to notice it without a restart.
    ChildProcess admin({ZV_SERVER_PROGRAM, "accounts", "--db", server.Database().string(), "ban",
                        "127.0.0.1", "--reason", "test"});
    // Waiting for the exit makes sure the ban is stored before the server is asked about it.
    EXPECT_EQ(admin.Wait(), 0);
    EXPECT_EQ(BanCheck(server).text, "2");
    EXPECT_EQ(server.Login(kAlice, kPassword).text, "Error: this device is banned");
    ChildProcess list({ZV_SERVER_PROGRAM, "accounts", "--db", server.Database().string(), "list"});
    // A line holds the address and the reason with a tab between them. If none comes within ten
    // seconds, the empty string fails the comparison.
    EXPECT_EQ(list.NextLine(std::chrono::seconds(10)).value_or(""), "127.0.0.1\ttest");
    ChildProcess unban(
        {ZV_SERVER_PROGRAM, "accounts", "--db", server.Database().string(), "unban", "127.0.0.1"});
    EXPECT_EQ(unban.Wait(), 0);
    // "1" and not "3", because the account outlived the ban.
    EXPECT_EQ(BanCheck(server).text, "1");
}

// The mails' pages in a real browser (Debian's chromium, driven by puppeteer-core, which
// scripts/setup installs): the activation link, then the reset form filled and sent; the new
// password then logs in. Screenshots go to ZV_SCREENSHOT_DIR when set.
TEST(AccountService, BrowserActivatesAndResetsThePassword) {
    const std::filesystem::path tools = SourceDir() / ".cache/npm-tools/node_modules";
    if (!std::filesystem::exists("/usr/bin/chromium") ||
        !std::filesystem::exists("/usr/bin/node") ||
        !std::filesystem::exists(tools / "puppeteer-core")) {
        GTEST_SKIP() << "chromium, node or puppeteer-core is missing (scripts/setup installs them)";
    }
    AccountServer server;
    server.Register(kAlice, kPassword);
    const std::string activation = server.MailLine("activation", "Link");
    // The reset is asked for before the account is activated, so both links are ready when the
    // browser starts.
    server.Post("/account/forgot", {{"email", kAlice}, {"secure", AccountServer::Secure()}});
    const std::string reset = server.MailLine("reset", "Link");
    // Takes the screenshots when no folder is named, and removes them with the object at the end
    // of the test.
    TestHome shots;
    const char* wanted = std::getenv("ZV_SCREENSHOT_DIR");
    const std::filesystem::path out = wanted ? std::filesystem::path(wanted) : shots.Path();
    // The child inherits this variable, and Node then finds puppeteer-core although the script
    // lies outside the tools folder. It has to be set before the process starts.
    setenv("NODE_PATH", tools.c_str(), 1);
    ChildProcess browser({"/usr/bin/node",
                          (SourceDir() / "tests/tools/server/account-pages.cjs").string(),
                          activation, reset, "newpass99", out.string()});
    // The script prints one line for each page, in the order it visits them, and each line has up
    // to a minute to arrive.
    EXPECT_EQ(browser.NextLine(std::chrono::seconds(60)).value_or(""),
              "activation Your account is activated. Now you can log in on your other devices.");
    EXPECT_EQ(browser.NextLine(std::chrono::seconds(60)).value_or(""),
              "reset Your new password is set. Log in with it in the game.");
    EXPECT_EQ(browser.Wait(), 0);
    EXPECT_TRUE(std::filesystem::exists(out / "reset-done.png"));
    // Shows that the form really changed the password, and that the activation held, since the
    // reply is not "2".
    EXPECT_TRUE(server.Login(kAlice, "newpass99").text.starts_with("1,1,"));
}

TEST(AccountService, RefusesAFileThatIsNotAnAccountStore) {
    TestHome home;
    const auto file = home.Path() / "other.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The table makes this a readable SQLite database with foreign content, so the refusal cannot
    // be put down to a broken or empty file.
    sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The server's refusal to start reaches the test as an exception from the constructor.
    EXPECT_THROW(DataServerProcess({"--accounts-db", file.string()}), std::runtime_error);
    // The refused file must still be there and not have been deleted to make room for a new store.
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace zvtest
