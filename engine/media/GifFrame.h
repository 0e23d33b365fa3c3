#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One composited frame of an animation, as the rectangle of the screen that can differ from the
// frame before: painting the frames in order over one screen gives each whole picture. The first
// frame covers the whole screen, so the loop starts afresh whatever the last frame left.
struct GifFrame {
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Rect&) const = default;
    };

    int width = 0;  // of the screen
    int height = 0;
    std::vector<std::uint8_t> pixels;  // of `rect`, as RGBA, rows top to bottom
    Rect rect;                         // on the screen
    float delay = 0;                   // seconds the frame stays, as the file gives it
};

}  // namespace engine
