/*
 * Starts the server program as a child process, learns its port from the first line it prints, and
 * points the game at it through environment variables. The constructor returns once the server is
 * listening, so requests can follow at once; otherwise it throws. The same output stream later
 * yields the log lines, if they were asked for.
 */
#include "tests/server/DataServerProcess.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace zvtest {
namespace {

// Port 0 lets the system pick a free port, so several servers can run side by side.
std::vector<std::string> Words(std::vector<std::string> arguments) {
    std::vector<std::string> words = {ZV_SERVER_PROGRAM, "--port", "0"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// Reading the log takes precedence over ZV_TEST_LOG: the log then goes into the output pipe and
// not to standard error.
ChildProcess::Errors LogTo(bool readLog) {
    if (readLog) {
        return ChildProcess::Errors::IntoOutput;
    }
    return std::getenv("ZV_TEST_LOG") ? ChildProcess::Errors::Keep : ChildProcess::Errors::Discard;
}

}  // namespace

DataServerProcess::DataServerProcess(std::vector<std::string> arguments, bool readLog)
    : server(Words(std::move(arguments)), LogTo(readLog)) {
    // The first line it prints: "listening on HOST:PORT".
    const std::string line = server.NextLine(std::chrono::seconds(10)).value_or("");
    const size_t colon = line.rfind(':');
    if (!line.starts_with("listening on") || colon == std::string::npos) {
        throw std::runtime_error("the data server did not start: " + line);
    }
    port = std::atoi(line.c_str() + colon + 1);
}

DataServerProcess::~DataServerProcess() {
    server.Terminate();
}
std::string DataServerProcess::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void DataServerProcess::PointGameHere() const {
    setenv("ZORVANE_SERVER_DATABASEURL", BaseUrl().c_str(), 1);
    setenv("ZORVANE_SERVER_TEXTBOOKBASEURL", (BaseUrl() + "app/textbook/").c_str(), 1);
    setenv("ZORVANE_SERVER_STROKEANIMATIONBASEURL", (BaseUrl() + "images/strokegifs/").c_str(), 1);
}

void DataServerProcess::UnsetGameAddresses() {
    unsetenv("ZORVANE_SERVER_DATABASEURL");
    unsetenv("ZORVANE_SERVER_TEXTBOOKBASEURL");
    unsetenv("ZORVANE_SERVER_STROKEANIMATIONBASEURL");
}

std::optional<std::string> DataServerProcess::NextLogLine(std::chrono::milliseconds within) {
    return server.NextLine(within);
}

// Reads Linux's /proc entry of the child, so ask while it is still running. The number follows the
// 6 characters of "VmHWM:"; atol skips the blanks and stops at the unit. Returns -1 when the entry
// or the line is missing.
long DataServerProcess::PeakMemoryKiB() const {
    std::ifstream status("/proc/" + std::to_string(server.Pid()) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

void DataServerProcess::PointGameOffline() {
    // Port 1 on the loopback address: refused at once.
    setenv("ZORVANE_SERVER_DATABASEURL", "http://127.0.0.1:1/", 1);
    setenv("ZORVANE_SERVER_TEXTBOOKBASEURL", "http://127.0.0.1:1/app/textbook/", 1);
    setenv("ZORVANE_SERVER_STROKEANIMATIONBASEURL", "http://127.0.0.1:1/images/strokegifs/", 1);
}

}  // namespace zvtest
