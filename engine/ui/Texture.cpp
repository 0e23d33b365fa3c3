#include "engine/ui/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height, std::vector<uint32_t> pixels)
    : width(width), height(height), pixels(std::move(pixels)), id(nextTextureId++) {
    this->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint32_t> pixels) {
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::FromRgbaBytes(int width, int height,
                                                const std::vector<uint8_t>& bytes) {
    std::vector<uint32_t> pixels(bytes.size() / 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint8_t* p = &bytes[4 * i];
        pixels[i] = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    }
    return Create(width, height, std::move(pixels));
}

void Texture::SetPixels(std::vector<uint32_t> newPixels) {
    pixels = std::move(newPixels);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    ++version;
}

}  // namespace engine
