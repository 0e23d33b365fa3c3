#pragma once

#include "engine/ui/FontBackend.h"

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class MappedFile;

// Font metrics and glyphs from SDL_ttf (FreeType and HarfBuzz). Needs no window, so headless
// runs lay text out exactly as the window does. Opening a face costs milliseconds (a CJK face
// 3 to 4 ms: FreeType parses its whole glyph set), changing the size of an open one a few
// microseconds; so each face, style and outline width keeps a few fonts, a new size takes the
// least recently used of them, and at most one more opens a frame.
class TtfFontBackend : public FontBackend {
  public:
    TtfFontBackend();
    ~TtfFontBackend() override;
    TtfFontBackend(const TtfFontBackend&) = delete;
    TtfFontBackend& operator=(const TtfFontBackend&) = delete;

    // Installs a backend into the shared font library together with the system fonts; false
    // when SDL_ttf cannot start (the library then keeps its fixed-advance metrics).
    static bool InstallShared();

    bool HasGlyph(const FontFace& face, char32_t c) override;
    float MeasureWidth(const FontFace& face, int pixelSize, FontStyle style,
                       std::string_view utf8) override;
    FaceMetrics Metrics(const FontFace& face, int pixelSize) override;

    // The SDL_ttf font for a face at a size, or null when its file cannot be opened; valid
    // until the next call. A fixed-size face opens at its own size whatever is asked: the
    // caller scales.
    TTF_Font* Open(const FontFace& face, int pixelSize, FontStyle style, int outline = 0);
    // A new frame: another font may open (the drawing calls it; without, each face keeps one).
    void BeginFrame() { opensLeft = 1; }
    // How much larger a face draws at `pixelSize` than it rasterises (1 but for bitmap faces).
    static float Scale(const FontFace& face, int pixelSize);
    bool Ready() const { return ready; }

  private:
    using Key = std::tuple<std::string, int, int, int, bool>;  // path, index, style, outline, RTL
    struct Closer {
        void operator()(TTF_Font* font) const;
    };
    struct Opened {
        std::unique_ptr<TTF_Font, Closer> font;
        int size = 0;
        uint64_t lastUse = 0;
    };
    using Pool = std::vector<Opened>;
    TTF_Font* OpenFile(const FontFace& face, int size, FontStyle style, int outline);
    static Pool::iterator LeastRecentlyUsed(Pool& pool);
    void CloseLeastRecentlyUsed();

    bool ready = false;
    // Before the fonts, so that it outlives them: they read their files from it.
    std::map<std::string, std::unique_ptr<MappedFile>> files;
    std::map<Key, Pool> fonts;
    size_t openCount = 0;
    int opensLeft = 1;
    uint64_t uses = 0;
};

}  // namespace engine
