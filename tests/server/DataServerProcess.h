#pragma once

#include "tests/support/ChildProcess.h"

#include <string>
#include <vector>

namespace zvtest {

// zorvane-server on a free port of 127.0.0.1, stopped (SIGTERM, then waited for) when the
// object goes away. Its request log goes to standard error when ZV_TEST_LOG is set.
class DataServerProcess {
  public:
    // Extra arguments, for example {"--junk", "html"} or {"--mount", "/app/zorvane/=DIR"}.
    // With `readLog`, its request log is read through NextLogLine.
    explicit DataServerProcess(std::vector<std::string> arguments = {}, bool readLog = false);
    ~DataServerProcess();
    DataServerProcess(const DataServerProcess&) = delete;
    DataServerProcess& operator=(const DataServerProcess&) = delete;

    int Port() const { return port; }
    // SIGKILL at once, as a crash would end it.
    void Kill() { server.Kill(); }
    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;
    // Points the game's data, textbook and stroke-animation addresses here (environment
    // overrides of the settings) until UnsetGameAddresses.
    void PointGameHere() const;
    static void UnsetGameAddresses();
    // An address where nothing listens: the game is offline.
    static void PointGameOffline();

    // The next line of its log, when started with `readLog`.
    std::optional<std::string> NextLogLine(std::chrono::milliseconds within);
    // The most memory it has held so far (its peak resident set), in KiB.
    long PeakMemoryKiB() const;

  private:
    ChildProcess server;
    int port = 0;
};

}  // namespace zvtest
