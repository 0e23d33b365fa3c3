#pragma once

#include "engine/core/Color.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/InputFrame.h"

#include <filesystem>
#include <functional>

namespace engine {

class Renderer;
class SdlWindow;

struct FrameLoopOptions {
    int frames = 0;                    // stop after this many; 0 = until the window closes
    std::filesystem::path screenshot;  // non-empty: the last frame is written here as PNG
    Renderer* mirror = nullptr;        // also draws every frame (a recording renderer in tests)
    std::filesystem::path frameTimes;  // non-empty: each frame's times are written here
};

// Runs frames in the window: input, the caller's frame (which fills the draw list, may set the
// background, and returns false to stop), drawing and presenting. Screen::width and height
// follow the drawing surface. `--screenshot FILE --frames N` is this loop.
class SdlFrameLoop {
  public:
    using FrameFunction =
        std::function<bool(const InputFrame& input, DrawList& list, Color& background)>;
    // 0 when it ran to the end, 1 when the screenshot or the frame times could not be written.
    static int Run(SdlWindow& window, const FrameLoopOptions& options, const FrameFunction& frame);
};

}  // namespace engine
