#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine {

// A coloured or textured rectangle: tinted by `color` times the corner gradient, cut by the fill
// amount, rounded by `radius`, or only its border when `outline` > 0. With a texture and a UV
// rectangle it is a raw image.
class Image : public Graphic {
  public:
    TextureRef texture;
    Rect uvRect{0, 0, 1, 1};
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    float radius = 0;
    float outline = 0;
    CornerColors gradient;

  protected:
    void Emit(DrawContext& context, const Affine2D& toScreen, DrawOrder order) override;
};

}  // namespace engine
