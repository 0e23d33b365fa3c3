#pragma once

#include "engine/backend/sdl/SdlWindow.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace engine {

// An uncapped window for a window benchmark, or none (the benchmark marked skipped) when there
// is no display to open it on.
inline std::unique_ptr<SdlWindow> OpenBenchWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return {};
    }
    WindowOptions options;
    options.frameRateCap = 0;
    auto window = SdlWindow::Open(options);
    if (!window) {
        state.SkipWithError("no window");
    }
    return window;
}

}  // namespace engine
