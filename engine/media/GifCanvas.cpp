/*
 * Keeps an RGBA screen that starts out transparent and moves rectangles in and out of it row by
 * row; RowStart finds each row on the screen, while the pixel blocks exchanged are packed without
 * gaps.
 */
#include "engine/media/GifCanvas.h"

#include <algorithm>

namespace engine {

GifCanvas::GifCanvas(int width, int height)
    : width(width), bytes(std::size_t(width) * std::size_t(height) * 4, 0) {}

// Four bytes a pixel: on a screen 10 wide, row 3 of a rectangle at (2, 1) starts at (4 * 10 + 2) *
// 4 = 168.
std::size_t GifCanvas::RowStart(const GifFrame::Rect& rect, int row) const {
    return (std::size_t(rect.y + row) * width + rect.x) * 4;
}

std::vector<std::uint8_t> GifCanvas::Copy(const GifFrame::Rect& rect) const {
    const std::size_t rowBytes = std::size_t(rect.width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * std::size_t(rect.height));
    for (int row = 0; row < rect.height; ++row) {
        std::copy_n(bytes.begin() + RowStart(rect, row), rowBytes, pixels.begin() + row * rowBytes);
    }
    return pixels;
}

void GifCanvas::Paste(const GifFrame::Rect& rect, std::span<const std::uint8_t> pixels) {
    const std::size_t rowBytes = std::size_t(rect.width) * 4;
    for (int row = 0; row < rect.height; ++row) {
        std::copy_n(pixels.begin() + row * rowBytes, rowBytes, bytes.begin() + RowStart(rect, row));
    }
}

void GifCanvas::Clear(const GifFrame::Rect& rect) {
    for (int row = 0; row < rect.height; ++row) {
        std::fill_n(bytes.begin() + RowStart(rect, row), std::size_t(rect.width) * 4, 0);
    }
}

}  // namespace engine
