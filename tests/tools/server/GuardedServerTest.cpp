#include "tools/server/DataServer.h"

#include "tests/tools/server/RawConnection.h"

#include <gtest/gtest.h>

#include <thread>

namespace zorvane::server {
namespace {

using namespace std::chrono_literals;
using zvtest::RawConnection;

// A data server in this process with short limits and a route that takes a small body.
class GuardedServerTest : public testing::Test {
  protected:
    void SetUp() override {
        server.AddRoute("POST", "/echo", {.maxBodyBytes = 16},
                        [](const httplib::Request& request, httplib::Response& response) {
                            response.set_content(std::to_string(request.body.size()), "text/plain");
                        });
        port = server.Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        running = std::thread([this] { server.Run(); });
    }
    void TearDown() override {
        server.Stop();
        running.join();
    }

    DataServer server{{}, BasicAuthCheck("", ""), JunkMode(), {.requestTime = 300ms}};
    std::thread running;
    int port = 0;
};

TEST_F(GuardedServerTest, ARequestSlowerThanItsTimeIsAnsweredWithATimeOut) {
    RawConnection slow(port);
    ASSERT_TRUE(slow.Send("GET / HTTP/1.1\r\nHost: x\r\n"));
    // Dripping keeps no request alive past its time.
    std::optional<int> status;
    for (int i = 0; i < 40 && !status; ++i) {
        slow.Send("X");
        status = slow.Status(100ms);
    }
    EXPECT_EQ(status, 408);
}

TEST_F(GuardedServerTest, ARouteTakesTheBodyItsLimitAllows) {
    httplib::Client client("127.0.0.1", port);
    const httplib::Result fits = client.Post("/echo", std::string(16, 'a'), "text/plain");
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->status, 200);
    EXPECT_EQ(fits->body, "16");
    const httplib::Result tooLarge = client.Post("/echo", std::string(17, 'a'), "text/plain");
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);

    // Chunks are counted as they come; the connection closes after the refusal.
    RawConnection chunked(port);
    ASSERT_TRUE(chunked.Send(
        "POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\na\r\n0123456789\r\n"
        "a\r\n0123456789\r\n"));
    EXPECT_EQ(chunked.Status(2s), 413);
}

}  // namespace
}  // namespace zorvane::server
