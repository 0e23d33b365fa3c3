/*
 * Turns the client's callback into a plain return value by running main-thread work on the calling
 * thread until the reply arrives.
 */
#include "src/devtools/BlockingHttp.h"

#include "engine/core/MainThread.h"

#include <chrono>
#include <optional>
#include <thread>

namespace zorvane {

engine::HttpResponse BlockingHttp::Send(engine::HttpRequest request) {
    engine::MainThread::Adopt();
    std::optional<engine::HttpResponse> response;
    client.Send(std::move(request),
                [&response](const engine::HttpResponse& reply) { response = reply; });
    // Sleeps only when Drain ran nothing; the loop itself has no time limit.
    while (!response) {
        if (engine::MainThread::Drain() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return *response;
}

}  // namespace zorvane
