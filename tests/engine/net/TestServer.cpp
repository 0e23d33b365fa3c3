/*
 * Runs an HTTP server on a loopback port for tests: Start binds first, so Url knows the port once
 * Start returns, then accepts on a thread that the destructor stops and joins.
 */
#include "tests/engine/net/TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zvtest {

TestServer::TestServer(std::unique_ptr<httplib::Server> server) : server(std::move(server)) {}

TestServer::~TestServer() {
    server->stop();
    // Not joinable when Start was never called.
    if (thread.joinable()) {
        thread.join();
    }
}

// Binding also listens, so requests made before the accept loop runs simply wait in the backlog.
void TestServer::Start() {
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
}

std::string TestServer::Url(const std::string& path, const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(port) + path;
}

int TestServer::ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 in the zeroed address lets the kernel choose a free one; getsockname reads the choice
    // back.
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

}  // namespace zvtest
