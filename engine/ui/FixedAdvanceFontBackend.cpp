#include "engine/ui/FixedAdvanceFontBackend.h"

#include <utf8.h>

namespace engine {

bool FixedAdvanceFontBackend::HasGlyph(const FontFace&, char32_t) {
    return true;
}

float FixedAdvanceFontBackend::MeasureWidth(const FontFace&, int pixelSize, FontStyle,
                                            std::string_view utf8) {
    float width = 0;
    for (auto it = utf8.begin(); it != utf8.end();) {
        char32_t c = utf8::next(it, utf8.end());
        width += c < 0x80 ? pixelSize / 2.0f : static_cast<float>(pixelSize);
    }
    return width;
}

FaceMetrics FixedAdvanceFontBackend::Metrics(const FontFace&, int pixelSize) {
    float px = static_cast<float>(pixelSize);
    return {px * 0.8f, px * 0.2f, px};
}

}  // namespace engine
