/*
 * Samples single pixels of a coin drawn at 64 by 64 to check its colour and fade, then checks that
 * the atlas finds the sprite once Register() has run.
 */
#include "engine/ui/SpriteAtlas.h"
#include "src/shell/CoinSprite.h"

#include <gtest/gtest.h>

namespace {

using zorvane::CoinSprite;

struct Rgba {
    int r, g, b, a;
};

Rgba At(const engine::Texture& texture, int x, int y) {
    // Rows lie one after another, with red in the top byte and alpha in the lowest: 0xFFC80080
    // gives r 255, g 200, b 0, a 128.
    const uint32_t p = texture.Pixels()[static_cast<size_t>(y) * texture.Width() + x];
    return {static_cast<int>(p >> 24), static_cast<int>(p >> 16 & 0xFF),
            static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
}

TEST(CoinSprite, AnOpaqueGoldCoinInAGlowThatFadesOutBeforeTheEdge) {
    const engine::TextureRef coin = CoinSprite::Create(64);
    ASSERT_EQ(coin->Width(), 64);
    const Rgba face = At(*coin, 40, 40);
    EXPECT_EQ(face.a, 255);
    EXPECT_GT(face.r, 180);
    EXPECT_GT(face.r, face.b + 100) << "gold, not white or grey";
    const Rgba glow = At(*coin, 32, 5);
    EXPECT_GT(glow.a, 0);
    EXPECT_LT(glow.a, 200);
    EXPECT_EQ(At(*coin, 0, 0).a, 0) << "the corners stay clear";
    EXPECT_EQ(engine::SpriteAtlas::Find(CoinSprite::name), nullptr);
    CoinSprite::Register();
    EXPECT_NE(engine::SpriteAtlas::Find("Coin_glow_sprite"), nullptr);
}

}  // namespace
