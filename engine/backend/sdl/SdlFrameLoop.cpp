#include "engine/backend/sdl/SdlFrameLoop.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/ui/Screen.h"

namespace engine {

int SdlFrameLoop::Run(SdlWindow& window, const FrameLoopOptions& options,
                      const FrameFunction& frame) {
    DrawList list;
    for (int n = 1; options.frames <= 0 || n <= options.frames; ++n) {
        InputFrame input = window.PollInput();
        Vector2 size = window.Renderer().OutputSize();
        Screen::width = static_cast<int>(size.x);
        Screen::height = static_cast<int>(size.y);
        list.Clear();
        Color background = Color::Black();
        bool go = frame(input, list, background) && !input.quit;
        list.Sort();
        window.Renderer().Draw(list, background);
        if (options.mirror) {
            options.mirror->Draw(list, background);
        }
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
