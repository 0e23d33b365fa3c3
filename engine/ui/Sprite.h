#pragma once

#include "engine/ui/Image.h"

namespace engine {

// A world sprite: an image one world unit square by default, drawn by sorting layer and order.
class Sprite : public Image {
  public:
    Sprite() { size = {1, 1}; }
};

}  // namespace engine
