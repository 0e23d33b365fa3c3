#include "src/shell/CoinSprite.h"

#include "engine/core/Color.h"
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zorvane {

using engine::Color;

namespace {

constexpr float COIN = 0.34f;  // radius, of the picture's side
constexpr float RIM = 0.045f;
constexpr Color GLOW{1, 0.85f, 0.3f, 1};
constexpr Color GOLD_LIGHT{1, 0.9f, 0.42f, 1};
constexpr Color GOLD_DARK{0.85f, 0.55f, 0.08f, 1};
constexpr Color RIM_COLOR{0.7f, 0.42f, 0.04f, 1};

uint32_t Pack(const Color& c) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

// The colour at (x, y), both from -0.5 to 0.5 with y down.
Color At(float x, float y) {
    const float r = std::hypot(x, y);
    if (r > COIN) {
        // The glow fades out towards the picture's edge.
        const float glow = std::clamp(1 - (r - COIN) / (0.5f - COIN), 0.0f, 1.0f);
        return {GLOW.r, GLOW.g, GLOW.b, 0.75f * glow * glow};
    }
    // Lit from the top left; a rim, then an inner ring, then the face.
    const float light = std::clamp(0.5f - (x + y) / (2 * COIN), 0.0f, 1.0f);
    Color face = Color::Lerp(GOLD_DARK, GOLD_LIGHT, light);
    const float edge = COIN - r;
    if (edge < RIM || std::abs(edge - 2.2f * RIM) < RIM * 0.35f) {
        face = Color::Lerp(RIM_COLOR, face, 0.35f);
    }
    // A shine near the top left of the face.
    const float shine = std::hypot(x + COIN * 0.35f, y + COIN * 0.35f) / (COIN * 0.3f);
    if (shine < 1) {
        face = Color::Lerp(Color::White(), face, shine);
    }
    // Smooth over the last pixel of the rim.
    const float cover = std::clamp(edge * 64, 0.0f, 1.0f);
    face.a = cover + (1 - cover) * 0.75f;
    return face;
}

}  // namespace

engine::TextureRef CoinSprite::Create(int size) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / size - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / size - 0.5f;
            pixels[static_cast<size_t>(y) * size + x] = Pack(At(u, v));
        }
    }
    return engine::Texture::Create(size, size, std::move(pixels));
}

void CoinSprite::Register() {
    engine::SpriteAtlas::Register(name, Create(128));
}

}  // namespace zorvane
