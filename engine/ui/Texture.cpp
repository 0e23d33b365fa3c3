/*
 * Stores an image as one 32-bit word per pixel and numbers its changes. Construction gives each
 * texture its own id, and replacing all or part of the pixels raises the version, so id and
 * version together tell a reader whether its copy is stale. The vector is kept at width × height
 * entries, which painting a rectangle relies on for its offsets.
 */
#include "engine/ui/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};

// Bytes 0x12, 0x34, 0x56, 0x78 become 0x12345678 on a machine of either byte order.
uint32_t Packed(const uint8_t* rgba) {
    return (uint32_t{rgba[0]} << 24) | (uint32_t{rgba[1]} << 16) | (uint32_t{rgba[2]} << 8) |
           rgba[3];
}
}  // namespace

Texture::Texture(int width, int height, std::vector<uint32_t> pixels)
    : width(width), height(height), pixels(std::move(pixels)), id(nextTextureId++) {
    // The bare name would be the moved-from parameter, hence `this->`. Missing pixels become 0
    // (transparent) and surplus ones are cut.
    this->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint32_t> pixels) {
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::FromRgbaBytes(int width, int height,
                                                const std::vector<uint8_t>& bytes) {
    // An incomplete last pixel is dropped: 10 bytes give 2 pixels.
    std::vector<uint32_t> pixels(bytes.size() / 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = Packed(&bytes[4 * i]);
    }
    return Create(width, height, std::move(pixels));
}

void Texture::SetPixels(std::vector<uint32_t> newPixels) {
    pixels = std::move(newPixels);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    ++version;
}

void Texture::PaintRgbaBytes(int x, int y, int areaWidth, int areaHeight,
                             std::span<const uint8_t> bytes) {
    if (x < 0 || y < 0 || areaWidth < 0 || areaHeight < 0 || x + areaWidth > width ||
        y + areaHeight > height || bytes.size() < size_t(areaWidth) * size_t(areaHeight) * 4) {
        return;
    }
    for (int row = 0; row < areaHeight; ++row) {
        const uint8_t* from = bytes.data() + size_t(row) * size_t(areaWidth) * 4;
        // In a texture 10 wide, row 1 of an area at (2, 3) starts at (3 + 1) × 10 + 2 = 42.
        uint32_t* to = pixels.data() + size_t(y + row) * size_t(width) + size_t(x);
        for (int column = 0; column < areaWidth; ++column) {
            to[column] = Packed(from + 4 * column);
        }
    }
    ++version;
}

}  // namespace engine
