#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One fully composited frame of an animation: the whole picture as RGBA, rows top to bottom.
struct GifFrame {
    // Where the frame lies in `pixels`; a texture made from them keeps this rectangle.
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Rect&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    Rect rect;
    float delay = 0;  // seconds the frame stays, as the file gives it
};

}  // namespace engine
