#pragma once

#include "engine/net/HttpClient.h"

namespace zorvane {

// Requests sent and waited for on the calling thread, for the command-line tools, which have no
// frame loop: the client's completions are run here as they arrive.
class BlockingHttp {
  public:
    engine::HttpResponse Send(engine::HttpRequest request);

  private:
    engine::HttpClient client;
};

}  // namespace zorvane
