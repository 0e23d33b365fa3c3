/*
 * Checks that a routine can co_await an HTTP fetch while the scene goes on stepping frames. A
 * behaviour starts the routine in Start, its Update counts frames until the reply is stored, and
 * the test drives a headless runner one frame at a time against a local server that answers late.
 */
#include "engine/net/HttpClient.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/engine/net/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine {
namespace {

class Fetcher : public Behaviour {
  public:
    Fetcher(HttpClient& client, std::string url) : client(client), url(std::move(url)) {}

    void Start() override { StartRoutine(Run()); }

    std::optional<HttpResponse> response;
    int framesWaited = 0;

  private:
    Routine Run() {
        HttpFetch fetch = client.Fetch(HttpRequest::Get(url));
        response = co_await fetch;
    }
    // Adds 1 while response is empty and 0 afterwards, so the count stops once the reply is in.
    void Update() override { framesWaited += !response; }

    HttpClient& client;
    std::string url;
};

TEST(HttpFetchTest, RoutineAwaitsTheReplyWhileFramesGoOn) {
    zvtest::TestServer server;
    server.Http().Get("/lesson", [](const httplib::Request&, httplib::Response& reply) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        reply.set_content("lesson 1", "text/plain");
    });
    server.Start();
    HttpClient client;
    HeadlessRunner runner;
    auto& fetcher =
        runner.scene().CreateNode("fetcher").AddComponent<Fetcher>(client, server.Url("/lesson"));

    // The deadline turns a reply that never comes into a failed assertion instead of an endless
    // loop.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fetcher.response && std::chrono::steady_clock::now() < end) {
        runner.Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    ASSERT_TRUE(fetcher.response);
    EXPECT_EQ(fetcher.response->outcome, HttpOutcome::Success);
    EXPECT_EQ(fetcher.response->Text(), "lesson 1");
    EXPECT_GT(fetcher.framesWaited, 1);  // the frames did not block on the transfer
}

}  // namespace
}  // namespace engine
