/*
 * Checks how a texture takes in pixels, whole or one rectangle at a time, and that Version() rises
 * with accepted changes while Id() stays the same.
 */
#include "engine/ui/Texture.h"

#include <gtest/gtest.h>

namespace {

using engine::Texture;

TEST(Texture, FromRgbaBytesPacksPixelsAndPadsShortInput) {
    // Four pixels need 16 bytes and nine are given: two whole pixels, one byte of a third and
    // nothing of the fourth.
    auto texture =
        Texture::FromRgbaBytes(2, 2, {0x11, 0x22, 0x33, 0x44, 0xFF, 0x00, 0x80, 0xFF, 9});
    ASSERT_EQ(texture->Pixels().size(), 4u);
    EXPECT_EQ(texture->Pixels()[0], 0x11223344u);
    EXPECT_EQ(texture->Pixels()[1], 0xFF0080FFu);
    EXPECT_EQ(texture->Pixels()[2], 0u) << "a cut-off pixel and the missing one are transparent";
    EXPECT_EQ(texture->Pixels()[3], 0u);
    uint64_t id = texture->Id();
    // One value for a 2 by 2 texture: the pixel count must stay at four.
    texture->SetPixels({1});
    EXPECT_EQ(texture->Version(), 1u) << "renderers upload again";
    EXPECT_EQ(texture->Pixels().size(), 4u);
    EXPECT_EQ(texture->Id(), id);
    EXPECT_NE(Texture::Create(1, 1, {})->Id(), id);
}

// A frame's changed rectangle lands in place; one that does not fit changes nothing.
TEST(Texture, PaintRgbaBytesReplacesOneRectangleInPlace) {
    auto texture = Texture::Create(3, 2, {1, 2, 3, 4, 5, 6});
    // Covers columns 1 and 2 of both rows, so indices 1, 2, 4 and 5 change while 0 and 3 keep
    // their values.
    texture->PaintRgbaBytes(1, 0, 2, 2, std::vector<uint8_t>(16, 0xAB));
    EXPECT_EQ(texture->Pixels(),
              (std::vector<uint32_t>{1, 0xABABABABu, 0xABABABABu, 4, 0xABABABABu, 0xABABABABu}));
    EXPECT_EQ(texture->Version(), 1u) << "renderers upload again";

    struct Case {
        int x, y, width, height;
        size_t bytes;
        const char* why;
    };
    // The first three give exactly width * height * 4 bytes, so only their position can be the
    // reason for refusal; the last fits but needs 16.
    const Case refused[] = {
        {2, 0, 2, 1, 8, "past the right edge"},
        {0, 1, 1, 2, 8, "past the bottom"},
        {-1, 0, 1, 1, 4, "left of the texture"},
        {0, 0, 2, 2, 15, "a byte short"},
    };
    for (const Case& c : refused) {
        texture->PaintRgbaBytes(c.x, c.y, c.width, c.height, std::vector<uint8_t>(c.bytes, 9));
        EXPECT_EQ(texture->Version(), 1u) << c.why;
    }
    EXPECT_EQ(texture->Pixels()[0], 1u);
}

}  // namespace
