/*
 * Computes the background pixel by pixel: a diagonal blend through the pastel colours, then a
 * lighter tint where Rings reports a ring, then packing into 32 bits.
 */
#include "src/shell/BackgroundPicture.h"

#include "engine/core/Color.h"
#include "src/shell/ColorManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zorvane {

namespace {

// Red goes in the top byte and alpha is fixed at 255. Adding 0.5 rounds to nearest, so 0.5 becomes
// 128.
uint32_t Pack(const engine::Color& c) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 0xFF;
}

// Rings around a few fixed centres (fractions of the picture), darkening their edge a little.
float Rings(float x, float y) {
    struct Ring {
        float x, y, radius;
    };
    constexpr Ring rings[] = {{0.2f, 0.15f, 0.18f},
                              {0.85f, 0.3f, 0.25f},
                              {0.3f, 0.62f, 0.3f},
                              {0.78f, 0.85f, 0.2f},
                              {0.55f, 0.45f, 0.12f}};
    float shade = 0;
    for (const Ring& r : rings) {
        // Distance to the ring's line, negative inside. Halving the vertical part makes a ring of
        // radius 0.2 reach 0.2 across but 0.4 down, in fractions of the picture.
        const float d = std::hypot(x - r.x, (y - r.y) * 0.5f) - r.radius;
        shade = std::max(shade, std::max(0.0f, 1 - std::abs(d) / 0.012f));
    }
    return shade;
}

}  // namespace

engine::TextureRef BackgroundPicture::Create(int width, int height) {
    const std::vector<engine::Color> wash = ColorManager::PastelColours();
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / width;
            const float v = static_cast<float>(y) / height;
            // The weights add up to 1, so this runs from 0 at the top left towards the last index.
            const float along = (u * 0.35f + v * 0.65f) * (wash.size() - 1);
            // Keeps i + 1 inside the table. The table needs at least two colours, as the unsigned
            // size() - 2 would wrap below that.
            const size_t i = std::min(static_cast<size_t>(along), wash.size() - 2);
            engine::Color c = engine::Color::Lerp(wash[i], wash[i + 1], along - i);
            c = engine::Color::Lerp(c, engine::Color::White(), 0.35f * Rings(u, v));
            pixels[static_cast<size_t>(y) * width + x] = Pack(c);
        }
    }
    return engine::Texture::Create(width, height, std::move(pixels));
}

}  // namespace zorvane
