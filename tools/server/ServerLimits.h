#pragma once

#include <chrono>
#include <cstddef>

namespace zorvane::server {

// What one client may take of the server. A request's head and body must arrive within
// `requestTime` whatever the pace, so a client dripping bytes holds a thread that long at most;
// a client address keeps at most `connectionsPerAddress` connections open, so one client
// cannot hold every thread of the pool.
struct ServerLimits {
    size_t maxHeadBytes = 64 * 1024;  // the request line and every header line
    size_t maxHeaderLines = 100;
    std::chrono::milliseconds requestTime{10'000};
    std::chrono::milliseconds writeTime{5'000};  // for each write of a reply to proceed
    size_t connectionsPerAddress = 16;
    size_t threads = 64;
    size_t listenBacklog = 512;
};

}  // namespace zorvane::server
