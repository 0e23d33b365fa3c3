#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace zvtest {

// A TCP connection to 127.0.0.1 from a chosen loopback address (the whole 127/8 is this
// machine), sending bytes as a hostile client would and reading the reply's status.
class RawConnection {
  public:
    RawConnection(int port, const std::string& from = "127.0.0.1") {
        sock = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (sock < 0 || bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(sock, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            close(sock);
            throw std::runtime_error("cannot connect from " + from);
        }
    }
    ~RawConnection() { close(sock); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False once the server closed or reset the connection.
    bool Send(const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    // The status of the reply that came within `within`, or none (no reply, or a closed
    // connection without one).
    std::optional<int> Status(std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        std::string reply;
        while (reply.size() < 12) {
            if (!Receive(reply, end)) {
                return std::nullopt;
            }
        }
        return std::stoi(reply.substr(9, 3));
    }
    // The length of a whole body of status 200 that came within `within`, or none.
    std::optional<size_t> Download(std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        std::string reply;
        size_t head = std::string::npos;
        while ((head = reply.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive(reply, end)) {
                return std::nullopt;
            }
        }
        const size_t field = reply.find("Content-Length: ");
        if (!reply.starts_with("HTTP/1.1 200") || field == std::string::npos) {
            return std::nullopt;
        }
        const size_t length = std::stoul(reply.substr(field + 16));
        size_t received = reply.size() - head - 4;
        for (std::string more; received < length; more.clear()) {
            if (!Receive(more, end)) {
                return std::nullopt;
            }
            received += more.size();
        }
        return received == length ? std::optional(length) : std::nullopt;
    }

  private:
    bool Receive(std::string& into, std::chrono::steady_clock::time_point end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd wait{sock, POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[64 * 1024];
        const ssize_t got = recv(sock, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        into.append(buffer, static_cast<size_t>(got));
        return true;
    }

    int sock = -1;
};

}  // namespace zvtest
