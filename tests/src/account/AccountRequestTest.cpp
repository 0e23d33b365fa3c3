/*
 * Checks how account replies are cut into parts, which addresses may receive secrets, and that a
 * redirect does not pass a form on. The first two work on plain strings; the last runs a real HTTP
 * server on a second thread while the headless runner steps frames.
 */
#include "src/account/AccountRequest.h"

#include "engine/backend/headless/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace zorvane {
namespace {

// Part counts from 1, trims its piece and gives an empty string past the end. Split counts from 0
// and keeps blanks, so trimming the whole reply "1 ,x" still leaves "1 " as its first piece.
TEST(AccountRequest, ReadsRepliesPartByPart) {
    const auto login = AccountRequest::Split("1, 42 ,a,b,c,d,e, m ");
    EXPECT_EQ(AccountRequest::Part(login, 1), "1");
    EXPECT_EQ(AccountRequest::Part(login, 2), "42");
    EXPECT_EQ(AccountRequest::Part(login, 8), "m");
    EXPECT_EQ(AccountRequest::Part(login, 9), "");
    EXPECT_EQ(AccountRequest::Trim(" 3\r\n"), "3");
    EXPECT_EQ(AccountRequest::Split(AccountRequest::Trim("1 ,x"))[0], "1 ");
    EXPECT_EQ(AccountRequest::Split("2,1,1000,ab/+=")[3], "ab/+=");
}

TEST(AccountRequest, SendsSecretsOverHttpsOrToThisMachineOnly) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c :
         {Case{"https://zorvane.example/account/login", true},
          Case{"http://127.0.0.1:8080/account/login", true},
          Case{"http://localhost/account/login", true}, Case{"http://[::1]:9/account/", true},
          Case{"http://zorvane.example/account/login", false},
          Case{"http://127.0.0.1.evil.example/", false}, Case{"ftp://127.0.0.1/", false}}) {
        EXPECT_EQ(AccountRequest::IsAllowedAddress(c.url), c.allowed) << c.url;
    }
}

// A form sent to an address that redirects is not posted again to the new address.
TEST(AccountRequest, DoesNotFollowRedirects) {
    httplib::Server server;
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> reposted = 0;
    server.set_keep_alive_max_count(1);  // so stopping waits for no idle connection
    server.Post("/login", [](const httplib::Request&, httplib::Response& response) {
        // A 307 tells the client to repeat the POST with its body, so a client that followed it
        // would raise the counter.
        response.status = 307;
        response.set_header("Location", "/elsewhere");
    });
    server.Post("/elsewhere", [&](const httplib::Request&, httplib::Response& response) {
        ++reposted;
        response.set_content("1", "text/plain");
    });
    // Binding before the thread starts makes the port known for the request address.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    engine::HeadlessRunner runner;
    std::optional<AccountRequest::Outcome> outcome;
    AccountRequest::Send(AccountRequest::Form("http://127.0.0.1:" + std::to_string(port) + "/login",
                                              engine::UrlEncodedForm().Add("password", "secret")))
        .Then([&](const AccountRequest::Outcome& got) { outcome = got; });
    for (int i = 0; i < 2000 && !outcome; ++i) {
        runner.Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stop and join before the first ASSERT: it returns on failure, and destroying a thread not
    // yet joined ends the program.
    server.stop();
    serving.join();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(reposted, 0);
    EXPECT_EQ(outcome->text, "");  // a 307 is no reply the screens read
}

}  // namespace
}  // namespace zorvane
