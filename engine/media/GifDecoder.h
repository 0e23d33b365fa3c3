#pragma once

#include "engine/media/GifCanvas.h"
#include "engine/media/GifFrame.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace engine {

// Reads a GIF file and composites its optimised frames (offsets, local and global colour maps,
// transparency, disposal including restore-to-previous) over one canvas, one at a time; each
// frame comes out as the rectangle it changes, which is all that needs copying.
class GifDecoder {
  public:
    // None (and a log line) when the bytes are not a whole GIF or its pictures are too large.
    static std::optional<GifDecoder> Open(std::span<const std::uint8_t> bytes);

    GifDecoder(GifDecoder&&) noexcept;
    GifDecoder& operator=(GifDecoder&&) noexcept;
    ~GifDecoder();

    int FrameCount() const;
    // The next frame; none after the last one, or when a frame cannot be drawn (Failed()).
    std::optional<GifFrame> Next();
    bool Failed() const { return failed; }

  private:
    struct File;
    explicit GifDecoder(std::unique_ptr<File> file);
    // The image's rectangle cut to the screen.
    GifFrame::Rect Area(int index) const;
    bool Draw(int index, int transparent, const GifFrame::Rect& area);
    void Dispose(int mode, const GifFrame::Rect& area, std::span<const std::uint8_t> before);

    std::unique_ptr<File> file;
    GifCanvas canvas;
    GifFrame::Rect disposed;  // what the last frame's disposal changed
    int next = 0;
    bool failed = false;
};

}  // namespace engine
