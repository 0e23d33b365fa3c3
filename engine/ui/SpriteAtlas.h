#pragma once

#include "engine/ui/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Named images that rich text shows inline with <sprite name="...">.
class SpriteAtlas {
  public:
    static void Register(std::string name, TextureRef texture);
    // Null when no sprite has that name (the text then leaves a blank box).
    static TextureRef Find(std::string_view name);
    static void Clear();

  private:
    static std::unordered_map<std::string, TextureRef>& Sprites();
};

}  // namespace engine
