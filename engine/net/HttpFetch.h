#pragma once

#include "engine/core/Pending.h"
#include "engine/net/HttpHandle.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// A request sent for a routine: `HttpResponse response = co_await client.Fetch(request);`.
// A cancelled fetch resumes with outcome Cancelled; one whose client shut down never resumes.
struct HttpFetch {
    HttpHandle handle;
    Pending<HttpResponse> response;

    auto operator co_await() const { return response.operator co_await(); }
};

}  // namespace engine
