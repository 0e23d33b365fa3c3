#include "engine/backend/sdl/TtfFontBackend.h"

#include "engine/backend/sdl/MappedFile.h"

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
// Fonts kept per face, style and outline: sizes drawn together every frame (a label, its
// shadow's and its outline's raster sizes) each keep their own glyph cache.
constexpr size_t FONTS_PER_FACE = 4;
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
    const Key key{face.path, face.index, static_cast<int>(style), outline, face.rightToLeft};
    Pool* pool = &fonts[key];
    if (!pool->empty() && !pool->front().font) {
        return nullptr;  // a face that failed stays remembered, so it is not retried every frame
    }
    auto it =
        std::find_if(pool->begin(), pool->end(), [&](const auto& o) { return o.size == size; });
    if (it == pool->end() && !pool->empty() && (pool->size() >= FONTS_PER_FACE || opensLeft == 0)) {
        it = LeastRecentlyUsed(*pool);
        TTF_SetFontSize(it->font.get(), size);
        it->size = size;
    }
    if (it == pool->end()) {
        if (!pool->empty()) {
            --opensLeft;  // a face's first font is needed now; more can wait for a frame
        }
        if (openCount >= MAX_OPEN_FONTS) {
            CloseLeastRecentlyUsed();
            pool = &fonts[key];  // the closed one may have been this pool's last
        }
        TTF_Font* font = OpenFile(face, size, style, outline);
        openCount += font ? 1 : 0;
        pool->push_back({std::unique_ptr<TTF_Font, Closer>(font), size, 0});
        it = std::prev(pool->end());
    }
    it->lastUse = ++uses;
    return it->font.get();
}

TTF_Font* TtfFontBackend::OpenFile(const FontFace& face, int size, FontStyle style, int outline) {
    std::unique_ptr<MappedFile>& file = files[face.path];
    if (!file) {
        file = MappedFile::Open(face.path);
    }
    TTF_Font* font =
        file ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())),
                                   1, size, face.index)
             : nullptr;
    if (!font) {
        LOG_WARNING(TtfFontBackend, "cannot open font {}: {}", face.path, TTF_GetError());
        return nullptr;
    }
    int ttfStyle = (HasStyle(style, FontStyle::Bold) ? TTF_STYLE_BOLD : 0) |
                   (HasStyle(style, FontStyle::Italic) ? TTF_STYLE_ITALIC : 0);
    TTF_SetFontStyle(font, ttfStyle);
    // Unhinted: the hinting programs ran for every glyph at every new size (most of a card's
    // first frame), and at the sizes the game draws they change little.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    TTF_SetFontOutline(font, outline);
    if (face.rightToLeft) {
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    }
    if (!face.script.empty()) {
        TTF_SetFontScriptName(font, face.script.c_str());
    }
    return font;
}

TtfFontBackend::Pool::iterator TtfFontBackend::LeastRecentlyUsed(Pool& pool) {
    return std::min_element(pool.begin(), pool.end(),
                            [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
}

void TtfFontBackend::CloseLeastRecentlyUsed() {
    auto oldestPool = fonts.end();
    for (auto p = fonts.begin(); p != fonts.end(); ++p) {
        if (!p->second.empty() && p->second.front().font &&
            (oldestPool == fonts.end() || LeastRecentlyUsed(p->second)->lastUse <
                                              LeastRecentlyUsed(oldestPool->second)->lastUse)) {
            oldestPool = p;
        }
    }
    if (oldestPool == fonts.end()) {
        return;
    }
    Pool& pool = oldestPool->second;
    pool.erase(LeastRecentlyUsed(pool));
    --openCount;
    if (pool.empty()) {
        fonts.erase(oldestPool);
    }
}

bool TtfFontBackend::HasGlyph(const FontFace& face, char32_t c) {
    // Any size answers: the one open keeps its glyphs.
    auto open = fonts.find(
        Key{face.path, face.index, static_cast<int>(FontStyle::Normal), 0, face.rightToLeft});
    TTF_Font* font = open != fonts.end() && !open->second.empty()
                         ? open->second.front().font.get()
                         : Open(face, 16, FontStyle::Normal);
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
