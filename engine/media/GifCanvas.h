#pragma once

#include "engine/media/GifFrame.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The screen of an animation as RGBA, rows top to bottom: frames are drawn onto it and the
// rectangles they change are copied out of it. Every rectangle given must lie on the screen.
class GifCanvas {
  public:
    GifCanvas(int width, int height);

    int Width() const { return width; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::uint8_t* PixelAt(int x, int y) { return &bytes[(std::size_t(y) * width + x) * 4]; }

    std::vector<std::uint8_t> Copy(const GifFrame::Rect& rect) const;
    // Writes a rectangle's pixels as Copy gives them.
    void Paste(const GifFrame::Rect& rect, std::span<const std::uint8_t> pixels);
    void Clear(const GifFrame::Rect& rect);

  private:
    std::size_t RowStart(const GifFrame::Rect& rect, int row) const;

    int width;
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
