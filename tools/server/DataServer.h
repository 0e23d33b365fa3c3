#pragma once

#include "tools/server/BasicAuthCheck.h"
#include "tools/server/FileMount.h"
#include "tools/server/JunkMode.h"

#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace zorvane::server {

// The data server: GET of files from its mounts (the longest matching prefix wins), Basic
// authentication where a mount asks for it, hostile replies in a junk mode, one log line per
// request on standard error. The account service adds its routes (under /account/) to it.
class DataServer {
  public:
    DataServer(std::vector<FileMount> mounts, BasicAuthCheck auth, JunkMode junk);
    ~DataServer();
    DataServer(const DataServer&) = delete;
    DataServer& operator=(const DataServer&) = delete;

    // Binds (port 0: a free one) and gives the port, or -1 when it cannot bind.
    int Bind(const std::string& host, int port);
    // Serves until Stop (from another thread or a signal handler's thread).
    bool Run();
    void Stop();
    httplib::Server& Http() { return *http; }

  private:
    void ServeFile(const std::string& path, const std::string& authorization, int& status,
                   std::string& body, std::string& contentType) const;
    const FileMount* MountFor(const std::string& path) const;

    std::vector<FileMount> mounts;
    BasicAuthCheck auth;
    JunkMode junk;
    std::unique_ptr<httplib::Server> http;
};

}  // namespace zorvane::server
