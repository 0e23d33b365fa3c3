#pragma once

#include "engine/ui/FontBackend.h"

namespace engine {

// Metrics without a rasteriser: half an em for ASCII, a full em for everything else, every
// glyph present. The library uses it until a real backend is installed; layout tests use it
// because its widths are exact.
class FixedAdvanceFontBackend : public FontBackend {
  public:
    bool HasGlyph(const FontFace& face, char32_t c) override;
    float MeasureWidth(const FontFace& face, int pixelSize, FontStyle style,
                       std::string_view utf8) override;
    FaceMetrics Metrics(const FontFace& face, int pixelSize) override;
};

}  // namespace engine
