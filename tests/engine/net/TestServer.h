#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace zvtest {

// A cpp-httplib server on 127.0.0.1 and a free port, serving on its own thread until destroyed.
// Register routes on Http() before calling Start().
class TestServer {
  public:
    explicit TestServer(
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    httplib::Server& Http() { return *server; }
    void Start();
    int Port() const { return port; }
    std::string Url(const std::string& path, const std::string& scheme = "http") const;

    // A port on 127.0.0.1 where nothing listens (it was free a moment ago).
    static int ClosedPort();

  private:
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;
};

}  // namespace zvtest
