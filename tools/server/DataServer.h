#pragma once

#include "tools/server/BasicAuthCheck.h"
#include "tools/server/FileMount.h"
#include "tools/server/GuardedServer.h"
#include "tools/server/JunkMode.h"
#include "tools/server/ServerLimits.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvane::server {

// The data server: GET of files from its mounts (the longest matching prefix wins), Basic
// authentication where a mount asks for it, hostile replies in a junk mode, one log line per
// request. Files are streamed, never read whole. The account service adds its own routes
// under /account/, each with the body size it takes.
class DataServer {
  public:
    DataServer(std::vector<FileMount> mounts, BasicAuthCheck auth, JunkMode junk,
               ServerLimits limits = {});
    ~DataServer();
    DataServer(const DataServer&) = delete;
    DataServer& operator=(const DataServer&) = delete;

    void AddRoute(const std::string& method, const std::string& pattern,
                  GuardedServer::RouteLimits limits, httplib::Server::Handler handler);
    // Binds (port 0: a free one) and gives the port, or -1 when it cannot bind. The routes added
    // before come first; the mounts serve the other GETs.
    int Bind(const std::string& host, int port);
    // Serves until Stop (from another thread or a signal handler's thread).
    bool Run();
    void Stop();

  private:
    void ServeFile(const httplib::Request& request, httplib::Response& response) const;
    const FileMount* MountFor(const std::string& path) const;

    std::vector<FileMount> mounts;
    BasicAuthCheck auth;
    JunkMode junk;
    std::unique_ptr<GuardedServer> http;
};

}  // namespace zorvane::server
