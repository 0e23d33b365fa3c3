/*
 * Gives the HTTP library a socket stream with limits on time and head size. Reads go through one
 * buffer: Fill loads it when it is empty, and while the head is still arriving HeadBytes counts
 * what is handed on. A broken limit is recorded in `refusal`, after which reads and writes fail
 * until the owner sends the final reply with SendClosingReply. BeginRequest must run before each
 * request, as it restarts the deadline and the head counts.
 */
#include "tools/server/GuardedStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zorvane::server {
namespace {

using Clock = std::chrono::steady_clock;

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    // For any other address family the text stays empty and `port` keeps the caller's value.
    ip = text;
}

std::string_view Reason(int status) {
    switch (status) {
        case 408:
            return "Request Timeout";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Bad Request";
    }
}

}  // namespace

GuardedStream::GuardedStream(int socket, const ServerLimits& limits)
    : sock(socket), limits(limits), deadline(Clock::now() + limits.requestTime) {}

bool GuardedStream::WaitForRequest(std::chrono::milliseconds idle) {
    // Bytes of a next request may already be in the buffer, left by the last recv, and poll knows
    // nothing of those.
    return begin < end || Await(POLLIN, Clock::now() + idle);
}

void GuardedStream::BeginRequest() {
    // The buffer is left alone here, since it may already hold the start of this request.
    deadline = Clock::now() + limits.requestTime;
    inHead = true;
    headBytes = 0;
    headLines = 0;
    lineLength = 0;
}

bool GuardedStream::Await(short events, Clock::time_point until) const {
    for (;;) {
        // Worked out afresh on each turn, so a signal does not lengthen the wait. Rounding up
        // keeps a remaining 0.4 ms from becoming a zero timeout, and the floor of 0 matters
        // because poll takes a negative timeout as endless.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        pollfd wait{sock, events, 0};
        const int ready = poll(&wait, 1, static_cast<int>(std::max<int64_t>(0, left.count())));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

bool GuardedStream::is_readable() const {
    return refusal == 0 && (begin < end || Await(POLLIN, deadline));
}

bool GuardedStream::is_writable() const {
    return Await(POLLOUT, Clock::now() + limits.writeTime);
}

bool GuardedStream::Fill() {
    if (refusal != 0) {
        return false;
    }
    // The deadline covers the whole request, so a client that sends a byte now and then gains no
    // time by it.
    if (!Await(POLLIN, deadline)) {
        refusal = 408;
        return false;
    }
    ssize_t got = 0;
    do {
        got = recv(sock, buffer.data(), buffer.size(), 0);
    } while (got < 0 && errno == EINTR);
    // Overwrites the buffer from its start, so it may be called just when everything in it has
    // been read.
    begin = 0;
    end = got > 0 ? static_cast<size_t>(got) : 0;
    return got > 0;
}

// The head ends at its first empty line ("\r\n" or "\n" alone).
size_t GuardedStream::HeadBytes(size_t available) {
    size_t taken = 0;
    while (inHead && taken < available) {
        // Counts no further than the caller asked for, so no byte is counted twice. With
        // "a\r\n\r\nxyz" and 8 bytes wanted, the second "\n" ends the head and 5 are returned; the
        // body's 3 wait for the next read and are not counted.
        const char c = buffer[begin + taken++];
        ++headBytes;
        if (c == '\n') {
            inHead = lineLength > 0;
            ++headLines;
            lineLength = 0;
        } else if (c != '\r') {
            ++lineLength;
        }
        if (headBytes > limits.maxHeadBytes || headLines > limits.maxHeaderLines + 1) {
            refusal = 431;
            return 0;
        }
    }
    return inHead ? available : taken;
}

ssize_t GuardedStream::read(char* ptr, size_t size) {
    if (begin == end && !Fill()) {
        // -1 reports a refusal; 0 reports that the client closed or the connection failed.
        return refusal != 0 ? -1 : 0;
    }
    size_t count = std::min(size, end - begin);
    if (inHead) {
        count = HeadBytes(count);
        if (refusal != 0) {
            return -1;
        }
    }
    std::memcpy(ptr, buffer.data() + begin, count);
    begin += count;
    return static_cast<ssize_t>(count);
}

// Never blocks past the write time: the socket is only written when it can take bytes.
ssize_t GuardedStream::Send(const char* ptr, size_t size) {
    const Clock::time_point until = Clock::now() + limits.writeTime;
    while (Await(POLLOUT, until)) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
        // process. MSG_DONTWAIT makes a large write take what fits now, so the result may be less
        // than `size`.
        const ssize_t sent = send(sock, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            return sent;
        }
    }
    return -1;
}

// Once a limit refused the request, the library's own reply (a plain 400) is dropped: the
// refusal goes out instead.
ssize_t GuardedStream::write(const char* ptr, size_t size) {
    return refusal != 0 ? -1 : Send(ptr, size);
}

void GuardedStream::SendClosingReply(int status) {
    const std::string reply = fmt::format(
        "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", status, Reason(status));
    // Uses Send directly, because write drops everything once a refusal is set. A short send
    // continues from where it stopped, and a failure gives up quietly as the connection is closing
    // anyway.
    for (size_t sent = 0; sent < reply.size();) {
        const ssize_t n = Send(reply.data() + sent, reply.size() - sent);
        if (n <= 0) {
            return;
        }
        sent += static_cast<size_t>(n);
    }
}

void GuardedStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    // Zeroed so that a failed lookup leaves no known address family, which yields an empty
    // address.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length);
    AddressOf(address, ip, port);
}

void GuardedStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    AddressOf(address, ip, port);
}

}  // namespace zorvane::server
