#include "engine/backend/sdl/SdlFrameLoop.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace engine {

int SdlFrameLoop::Run(SdlWindow& window, const FrameLoopOptions& options,
                      const FrameFunction& frame) {
    DrawList list;
    for (int n = 1; options.frames <= 0 || n <= options.frames; ++n) {
        InputFrame input = window.PollInput();
        list.Clear();
        bool go = frame(input, list) && !input.quit;
        list.Sort();
        window.Renderer().Draw(list, options.background);
        bool last = !go || n == options.frames;
        // Read back before presenting: afterwards the back buffer's content is undefined.
        if (last && !options.screenshot.empty() && !window.Renderer().SavePng(options.screenshot)) {
            return 1;
        }
        window.Present();
        if (last) {
            break;
        }
    }
    return 0;
}

}  // namespace engine
