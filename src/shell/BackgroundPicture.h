#pragma once

#include "engine/ui/Texture.h"

namespace zorvane {

// The picture behind the grid, made at start: a soft diagonal wash through the pastel colours
// with faint rings, tinted and faded by the theme.
class BackgroundPicture {
  public:
    static engine::TextureRef Create(int width, int height);
};

}  // namespace zorvane
