#pragma once

#include "engine/ui/InputFrame.h"

#include <chrono>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlRenderer;
class TtfFontBackend;

struct WindowOptions {
    std::string title = "Zorvane";
    int width = 540;  // window points; high-DPI screens give more pixels
    int height = 960;
    bool vsync = false;
    int frameRateCap = 120;  // without vsync; 0 = no cap
    bool hidden = false;
};

// The desktop window: a resizable portrait window with an SDL renderer, its events turned into
// input records, frame pacing, and the system clipboard behind engine::Clipboard while it is open.
class SdlWindow {
  public:
    // Null (and a log line) when SDL cannot open a window or a renderer.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& Renderer() { return *renderer; }
    // Everything that happened since the last call; pointer positions in drawing pixels.
    InputFrame PollInput();
    // Shows the drawn frame.
    void Present();
    // Waits out the rest of the frame when capped.
    void Pace();
    // Frames per second from the frame under way on (0 = as fast as they come); ignored with
    // vsync.
    void SetFrameRateCap(int perSecond);
    int FrameRateCap() const { return frameRateCap; }
    // Drawing pixels per window point (2 on a doubled high-DPI screen).
    float PixelRatio() const;

  private:
    static constexpr std::chrono::milliseconds MAX_INPUT_DELAY{16};

    SdlWindow() = default;
    void Translate(const SDL_Event& event, InputFrame& frame);

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::chrono::steady_clock::time_point nextFrame;
    std::chrono::nanoseconds framePeriod{0};
    int frameRateCap = 0;
    bool vsync = false;
};

}  // namespace engine
