#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// Scales a canvas with the screen: the reference resolution maps onto the screen by its width
// (match 0), its height (match 1) or a blend between them.
class CanvasScaler : public Component {
  public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor(Vector2 screen) const;
};

}  // namespace engine
