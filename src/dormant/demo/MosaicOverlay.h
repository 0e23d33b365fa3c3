#pragma once

#include "engine/ui/Graphic.h"

namespace zorvane {

// The pixelation fade's overlay: the rectangle drawn as square cells of cellSize (a fraction of
// its height) in shades of grey, standing in for a pixelating shader, which the drawing layer
// does not have. Cells smaller than two pixels show nothing, as the effect's start size does.
class MosaicOverlay : public engine::Graphic {
  public:
    float cellSize = 0.0001f;

  protected:
    void Emit(engine::DrawContext& context, const engine::Affine2D& toScreen,
              engine::DrawOrder order) override;
};

}  // namespace zorvane
