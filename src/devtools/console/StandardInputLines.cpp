#include "src/devtools/console/StandardInputLines.h"

#include <poll.h>
#include <unistd.h>

namespace zorvane {

namespace {

// Past this a line is no flag name: what came so far is dropped.
constexpr size_t maxPending = 64 * 1024;

}  // namespace

std::vector<std::string> StandardInputLines::Take() {
    while (!ended) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 0) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            ended = true;  // the end, or an error that would repeat every frame
            break;
        }
        pending.append(buffer, static_cast<size_t>(got));
        if (pending.size() > maxPending) {
            pending.clear();
        }
    }
    std::vector<std::string> lines;
    for (size_t newline; (newline = pending.find('\n')) != std::string::npos;) {
        lines.push_back(pending.substr(0, newline));
        pending.erase(0, newline + 1);
    }
    return lines;
}

}  // namespace zorvane
