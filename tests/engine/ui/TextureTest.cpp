#include "engine/ui/Texture.h"

#include <gtest/gtest.h>

namespace {

using engine::Texture;

TEST(Texture, FromRgbaBytesPacksPixelsAndPadsShortInput) {
    auto texture =
        Texture::FromRgbaBytes(2, 2, {0x11, 0x22, 0x33, 0x44, 0xFF, 0x00, 0x80, 0xFF, 9});
    ASSERT_EQ(texture->Pixels().size(), 4u);
    EXPECT_EQ(texture->Pixels()[0], 0x11223344u);
    EXPECT_EQ(texture->Pixels()[1], 0xFF0080FFu);
    EXPECT_EQ(texture->Pixels()[2], 0u) << "a cut-off pixel and the missing one are transparent";
    EXPECT_EQ(texture->Pixels()[3], 0u);
    uint64_t id = texture->Id();
    texture->SetPixels({1});
    EXPECT_EQ(texture->Version(), 1u) << "renderers upload again";
    EXPECT_EQ(texture->Pixels().size(), 4u);
    EXPECT_EQ(texture->Id(), id);
    EXPECT_NE(Texture::Create(1, 1, {})->Id(), id);
}

}  // namespace
