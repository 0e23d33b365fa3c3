#pragma once

#include "engine/ui/Texture.h"

namespace zorvane {

// The coin that texts show inline as <sprite name="Coin_glow_sprite">: a gold coin with a rim
// and a shine, in a soft glow, drawn by code.
class CoinSprite {
  public:
    static constexpr const char* name = "Coin_glow_sprite";

    static engine::TextureRef Create(int size);
    // Makes it known to texts under its name.
    static void Register();
};

}  // namespace zorvane
