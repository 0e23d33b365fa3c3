/*
 * Drives the window: each pass polls input, lets the caller fill the draw list, sorts and draws
 * it, presents and then waits in Pace. One DrawList is reused and cleared on every pass. The last
 * frame is known before presenting, which is what lets the screenshot be taken in time.
 */
#include "engine/backend/sdl/SdlFrameLoop.h"

#include "engine/backend/sdl/FrameTimeLog.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/ui/Screen.h"

namespace engine {

int SdlFrameLoop::Run(SdlWindow& window, const FrameLoopOptions& options,
                      const FrameFunction& frame) {
    using Clock = FrameTimeLog::Clock;
    std::unique_ptr<FrameTimeLog> times;
    if (!options.frameTimes.empty() && !(times = FrameTimeLog::Create(options.frameTimes))) {
        return 1;
    }
    DrawList list;
    for (int n = 1; options.frames <= 0 || n <= options.frames; ++n) {
        const Clock::time_point start = Clock::now();
        const int cap = window.FrameRateCap();  // the one that paced the wait for this frame
        InputFrame input = window.PollInput();
        Vector2 size = window.Renderer().OutputSize();
        Screen::width = static_cast<int>(size.x);
        Screen::height = static_cast<int>(size.y);
        list.Clear();
        Color background = Color::Black();
        // The caller's frame runs even when quit was requested, so it sees that input and its
        // picture is still drawn and presented.
        bool go = frame(input, list, background) && !input.quit;
        const Clock::time_point gameDone = Clock::now();
        // Sorted once here, so the window and the mirror receive the same order.
        list.Sort();
        window.Renderer().Draw(list, background);
        if (options.mirror) {
            options.mirror->Draw(list, background);
        }
        // With options.frames at 0, n starts at 1 and never matches, so only the caller or a quit
        // ends the loop.
        bool last = !go || n == options.frames;
        // Read back before presenting: afterwards the back buffer's content is undefined.
        if (last && !options.screenshot.empty() && !window.Renderer().SavePng(options.screenshot)) {
            return 1;
        }
        // Taken after the mirror and the screenshot, so their time counts as drawing in the log.
        const Clock::time_point drawn = Clock::now();
        window.Present();
        if (times) {
            times->Add(start, gameDone, drawn, Clock::now(), cap);
        }
        // Leaves before Pace, so there is no wait after the final frame.
        if (last) {
            break;
        }
        window.Pace();
    }
    return 0;
}

}  // namespace engine
