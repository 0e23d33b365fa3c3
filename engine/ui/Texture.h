#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// An RGBA image in memory (rows top to bottom, 0xRRGGBBAA per pixel). Renderers upload it once
// per version and keep the upload as long as the texture lives.
class Texture {
  public:
    Texture(int width, int height, std::vector<uint32_t> pixels);
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint32_t> pixels);
    // From bytes R, G, B, A per pixel (decoded images); missing pixels are transparent.
    static std::shared_ptr<Texture> FromRgbaBytes(int width, int height,
                                                  const std::vector<uint8_t>& bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint32_t>& Pixels() const { return pixels; }
    uint64_t Id() const { return id; }
    uint32_t Version() const { return version; }
    // Replaces the pixels (a decoded frame, a redrawn image); renderers upload again.
    void SetPixels(std::vector<uint32_t> newPixels);
    // Replaces one rectangle (the part a frame of an animation changes) with bytes R, G, B, A per
    // pixel, rows top to bottom; renderers upload again. A rectangle reaching off the texture, or
    // bytes too few for it, change nothing.
    void PaintRgbaBytes(int x, int y, int width, int height, std::span<const uint8_t> bytes);

  private:
    int width;
    int height;
    std::vector<uint32_t> pixels;
    uint64_t id;
    uint32_t version = 0;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace engine
