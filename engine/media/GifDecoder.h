#pragma once

#include "engine/media/GifFrame.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace engine {

// Reads a GIF file and composites its optimised frames (offsets, local and global colour maps,
// transparency, disposal including restore-to-previous) into whole RGBA frames, one at a time.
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
    bool Draw(int index, int transparent);

    std::unique_ptr<File> file;
    std::vector<std::uint8_t> canvas;
    int next = 0;
    bool failed = false;
};

}  // namespace engine
