/*
 * Keeps a class-wide map from names to textures; registering a name again replaces its texture.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/core/ClassState.h"

namespace engine {

std::unordered_map<std::string, TextureRef>& SpriteAtlas::Sprites() {
    static std::unordered_map<std::string, TextureRef> sprites;
    return sprites;
}

void SpriteAtlas::Register(std::string name, TextureRef texture) {
    Sprites()[std::move(name)] = std::move(texture);
}

TextureRef SpriteAtlas::Find(std::string_view name) {
    auto it = Sprites().find(std::string(name));
    // An unknown name gives a null texture, and looking it up with find adds no entry, as
    // operator[] would.
    return it == Sprites().end() ? nullptr : it->second;
}

void SpriteAtlas::Clear() {
    Sprites().clear();
}

const bool resetRegistered = ClassState::Register("SpriteAtlas", &SpriteAtlas::Clear);

}  // namespace engine
