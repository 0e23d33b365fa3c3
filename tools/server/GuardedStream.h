#pragma once

#include "tools/server/ServerLimits.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>

namespace zorvane::server {

// An accepted connection as the HTTP library reads and writes it, under the server's limits:
// each request's head and body must arrive by its deadline, and its head stays within the
// byte and line caps. A read past a limit fails and names the refusal to send instead.
class GuardedStream : public httplib::Stream {
  public:
    GuardedStream(int socket, const ServerLimits& limits);

    // Waits up to `idle` for the first byte of another request.
    bool WaitForRequest(std::chrono::milliseconds idle);
    // Starts the next request's clock and head count.
    void BeginRequest();
    // 408 or 431 once a read failed for a limit; 0 before.
    int Refusal() const { return refusal; }
    // Writes a bodiless reply that closes the connection, past any refusal.
    void SendClosingReply(int status);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock; }

  private:
    bool Fill();
    // How many of the buffered bytes still belong to the head; refuses past its caps.
    size_t HeadBytes(size_t available);
    bool Await(short events, std::chrono::steady_clock::time_point until) const;
    ssize_t Send(const char* ptr, size_t size);

    int sock;
    const ServerLimits& limits;
    std::array<char, 8192> buffer{};
    size_t begin = 0;
    size_t end = 0;
    std::chrono::steady_clock::time_point deadline;
    bool inHead = false;
    size_t headBytes = 0;
    size_t headLines = 0;
    size_t lineLength = 0;
    int refusal = 0;
};

}  // namespace zorvane::server
