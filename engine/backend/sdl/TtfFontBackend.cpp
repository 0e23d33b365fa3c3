#include "engine/backend/sdl/TtfFontBackend.h"

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {
// Faces open at many sizes over a run; past this many the least recently used is closed (one at
// a time: closing them all made the next frame reopen every font it drew).
constexpr size_t MAX_OPEN_FONTS = 96;
}  // namespace

void TtfFontBackend::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

TtfFontBackend::TtfFontBackend() {
    ready = TTF_Init() == 0;
    if (!ready) {
        LOG_ERROR(TtfFontBackend, "SDL_ttf did not start: {}", TTF_GetError());
    }
}

TtfFontBackend::~TtfFontBackend() {
    fonts.clear();
    if (ready) {
        TTF_Quit();
    }
}

bool TtfFontBackend::InstallShared() {
    auto backend = std::make_shared<TtfFontBackend>();
    if (!backend->Ready()) {
        return false;
    }
    FontLibrary& library = FontLibrary::Shared();
    library.SetBackend(backend);
    if (library.FaceCount() == 0) {
        library.InstallSystemFonts();
    }
    return true;
}

float TtfFontBackend::Scale(const FontFace& face, int pixelSize) {
    return face.fixedSize > 0 ? static_cast<float>(pixelSize) / static_cast<float>(face.fixedSize)
                              : 1.0f;
}

TTF_Font* TtfFontBackend::Open(const FontFace& face, int pixelSize, FontStyle style, int outline) {
    if (!ready) {
        return nullptr;
    }
    int size = face.fixedSize > 0 ? face.fixedSize : pixelSize;
    Key key{face.path, face.index, size, static_cast<int>(style), outline, face.rightToLeft};
    auto it = fonts.find(key);
    if (it != fonts.end()) {
        it->second.lastUse = ++uses;
        return it->second.font.get();
    }
    if (fonts.size() >= MAX_OPEN_FONTS) {
        CloseLeastRecentlyUsed();
    }
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), size, face.index);
    if (!font) {
        LOG_WARNING(TtfFontBackend, "cannot open font {}: {}", face.path, TTF_GetError());
    } else {
        int ttfStyle = (HasStyle(style, FontStyle::Bold) ? TTF_STYLE_BOLD : 0) |
                       (HasStyle(style, FontStyle::Italic) ? TTF_STYLE_ITALIC : 0);
        TTF_SetFontStyle(font, ttfStyle);
        TTF_SetFontOutline(font, outline);
        if (face.rightToLeft) {
            TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        }
        if (!face.script.empty()) {
            TTF_SetFontScriptName(font, face.script.c_str());
        }
    }
    // A face that fails stays remembered as null, so it is not retried every frame.
    Opened& opened = fonts[key];
    opened = {std::unique_ptr<TTF_Font, Closer>(font), ++uses};
    return font;
}

void TtfFontBackend::CloseLeastRecentlyUsed() {
    const auto oldest = std::min_element(
        fonts.begin(), fonts.end(),
        [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    if (oldest != fonts.end()) {
        fonts.erase(oldest);
    }
}

bool TtfFontBackend::HasGlyph(const FontFace& face, char32_t c) {
    TTF_Font* font = Open(face, 16, FontStyle::Normal);
    return font && TTF_GlyphIsProvided32(font, c) != 0;
}

float TtfFontBackend::MeasureWidth(const FontFace& face, int pixelSize, FontStyle style,
                                   std::string_view utf8) {
    TTF_Font* font = Open(face, pixelSize, style);
    int w = 0, h = 0;
    if (!font || utf8.empty() || TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) {
        return 0;
    }
    return static_cast<float>(w) * Scale(face, pixelSize);
}

FaceMetrics TtfFontBackend::Metrics(const FontFace& face, int pixelSize) {
    TTF_Font* font = Open(face, pixelSize, FontStyle::Normal);
    if (!font) {
        return {};
    }
    float k = Scale(face, pixelSize);
    return {static_cast<float>(TTF_FontAscent(font)) * k,
            static_cast<float>(-TTF_FontDescent(font)) * k,
            static_cast<float>(TTF_FontLineSkip(font)) * k};
}

}  // namespace engine
