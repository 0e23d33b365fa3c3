#pragma once

#include "tools/server/ClientCounter.h"
#include "tools/server/GuardedStream.h"
#include "tools/server/ServerLimits.h"

#include <httplib.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace zorvane::server {

// The HTTP library's server with its connections read under ServerLimits, and routes that
// each say how large a body they take. A request is refused before anything reads its body
// when no route takes its method and path (404, 405) or its body is larger than the route
// takes (413); a refusal that leaves a body unread closes the connection.
class GuardedServer : public httplib::Server {
  public:
    struct RouteLimits {
        size_t maxBodyBytes = 0;  // 0: the route takes no body
    };

    explicit GuardedServer(ServerLimits limits);

    // Binds (port 0: a free one) and gives the port, or -1 when it cannot bind.
    int Bind(const std::string& host, int port);
    // The library's logger, kept quiet about a request a limit refused (that is logged as a
    // refusal, with the status that went out).
    void SetLogger(httplib::Logger logger);
    // GET (which answers HEAD too) or POST; the handler sees the whole body in `body`.
    void AddRoute(const std::string& method, const std::string& pattern, RouteLimits routeLimits,
                  Handler handler);

  private:
    struct Route {
        std::string method;
        std::regex pattern;
        RouteLimits limits;
    };

    bool process_and_close_socket(socket_t sock) override;
    void Serve(GuardedStream& stream);
    std::optional<int> Refusal(const httplib::Request& request) const;

    ServerLimits limits;
    ClientCounter clients;
    std::vector<Route> routes;
};

}  // namespace zorvane::server
