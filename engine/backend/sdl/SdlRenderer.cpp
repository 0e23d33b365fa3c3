#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/SpriteAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace engine {

namespace {

// Run textures not drawn for this many frames are released.
constexpr uint64_t RUN_TEXTURE_LIFETIME = 180;

// The PNG encoder writes through this into memory: it does not check its own writes, so a file
// written in place on a full disk would come out cut short while the save reports success.
size_t AppendToString(SDL_RWops* context, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(context->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
}

std::string EncodePng(SDL_Surface* surface) {
    std::string png;
    SDL_RWops* out = SDL_AllocRW();
    if (!out) {
        return png;
    }
    out->type = SDL_RWOPS_UNKNOWN;
    out->hidden.unknown.data1 = &png;
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = AppendToString;
    out->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    if (IMG_SavePNG_RW(surface, out, 1) != 0) {
        png.clear();
    }
    return png;
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// The pixel size a run is rasterised at. Large sizes go in steps: a text whose scale is tweened
// reuses a few textures instead of making one per frame, and the small stretch is not seen.
int RasterSize(float pixels) {
    float px = std::clamp(pixels, 1.0f, 400.0f);
    float step = px <= 24 ? 1.0f : px <= 64 ? 4.0f : 8.0f;
    return static_cast<int>(std::lround(px / step) * static_cast<long>(step));
}

// The texels a UV rectangle covers, when it falls on whole texels (a copy takes whole ones).
std::optional<SDL_Rect> SourceRect(SDL_Texture* texture, const Rect& uv) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        return std::nullopt;
    }
    const float edges[4] = {uv.x * static_cast<float>(w), uv.y * static_cast<float>(h),
                            uv.Right() * static_cast<float>(w),
                            uv.Bottom() * static_cast<float>(h)};
    int whole[4];
    for (int i = 0; i < 4; ++i) {
        whole[i] = static_cast<int>(std::lround(edges[i]));
        if (std::abs(edges[i] - static_cast<float>(whole[i])) > 0.01f) {
            return std::nullopt;
        }
    }
    if (whole[0] < 0 || whole[1] < 0 || whole[2] > w || whole[3] > h || whole[2] <= whole[0] ||
        whole[3] <= whole[1]) {
        return std::nullopt;
    }
    return SDL_Rect{whole[0], whole[1], whole[2] - whole[0], whole[3] - whole[1]};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts,
                         std::shared_ptr<TtfFontBackend> ttf)
    : renderer(renderer), fonts(fonts), ttf(std::move(ttf)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, run] : runs) {
        SDL_DestroyTexture(run.texture);
    }
    for (auto& [id, upload] : uploads) {
        SDL_DestroyTexture(upload.texture);
    }
}

Vector2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Draw(const DrawList& list, Color background) {
    ++frame;
    ttf->BeginFrame();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer);
    for (const DrawCommand& command : list.Commands()) {
        SetClip(command.clip);
        if (const auto* shape = std::get_if<ShapeCommand>(&command.item)) {
            DrawShape(*shape);
        } else {
            DrawText(std::get<TextCommand>(command.item));
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (frame % 60 == 0) {
        Evict();
    }
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
               static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    // SDL reads an empty clip rectangle as "no clipping": keep a one-pixel one off screen.
    if (r.w <= 0 || r.h <= 0) {
        r = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer, &r);
}

void SdlRenderer::DrawMesh(const ShapeMesh& mesh, SDL_Texture* texture) {
    if (mesh.indices.empty()) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices) {
        // SDL refuses the whole mesh when a coordinate rounds a hair outside the texture.
        vertices.push_back({{v.position.x, v.position.y},
                            ToSdl(v.color),
                            {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}});
    }
    // Opaque untextured triangles need no blending (much cheaper in the software renderer).
    bool opaque = !texture && std::all_of(vertices.begin(), vertices.end(),
                                          [](const SDL_Vertex& v) { return v.color.a == 255; });
    SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

SDL_Texture* SdlRenderer::TextureFor(const TextureRef& texture) {
    if (!texture) {
        return nullptr;
    }
    Upload& upload = uploads[texture->Id()];
    if (upload.texture && upload.version == texture->Version()) {
        return upload.texture;
    }
    if (!upload.texture) {
        upload.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                              texture->Width(), texture->Height());
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(upload.texture, nullptr, texture->Pixels().data(),
                      texture->Width() * static_cast<int>(sizeof(uint32_t)));
    upload.version = texture->Version();
    upload.owner = texture;
    return upload.texture;
}

void SdlRenderer::DrawShape(const ShapeCommand& shape) {
    const CornerColors& c = shape.colors;
    if (c.topLeft.a <= 0 && c.topRight.a <= 0 && c.bottomLeft.a <= 0 && c.bottomRight.a <= 0) {
        return;  // blended, so it would change no pixel (hidden buttons are drawn so)
    }
    const Affine2D& t = shape.transform;
    const bool upright = shape.radius <= 0 && shape.outline <= 0 &&
                         c == CornerColors::Uniform(c.topLeft) && t.IsAxisAligned() && t.a > 0 &&
                         t.d > 0;
    if (!shape.texture && upright) {
        // An upright box of one colour: a plain fill (the common panel), no triangles.
        Rect box = ShapeMesh::Build(shape).Bounds();
        SDL_Color fill = ToSdl(c.topLeft);
        SDL_SetRenderDrawBlendMode(renderer,
                                   fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
        SDL_FRect r{box.x, box.y, box.width, box.height};
        SDL_RenderFillRectF(renderer, &r);
        return;
    }
    SDL_Texture* texture = TextureFor(shape.texture);
    if (upright && shape.fillAmount >= 1) {
        // An upright picture (the background): a copy.
        DrawQuad(t, shape.rect, shape.colors, texture, shape.uv);
        return;
    }
    DrawMesh(ShapeMesh::Build(shape), texture);
}

const SdlRenderer::RunTexture* SdlRenderer::RunTextureFor(const TextRun& run, int rasterSize,
                                                          int outline) {
    std::string key = std::to_string(run.face) + ':' + std::to_string(rasterSize) + ':' +
                      std::to_string(static_cast<int>(run.style)) + ':' + std::to_string(outline) +
                      ':' + run.text;
    auto it = runs.find(key);
    if (it == runs.end()) {
        const FontFace& face = fonts.Face(run.face);
        TTF_Font* font = ttf->Open(face, rasterSize, run.style, outline);
        RunTexture made;
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255}) : nullptr;
        if (surface) {
            made.texture = SDL_CreateTextureFromSurface(renderer, surface);
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            // In pixels of the raster size, not in the run's local units: a run of another
            // size that rasterises at this size shares the texture.
            const float k = TtfFontBackend::Scale(face, rasterSize);
            made.width = static_cast<float>(surface->w) * k;
            made.height = static_cast<float>(surface->h) * k;
            // An outlined font's ascent counts the outline twice; its glyphs need room for it
            // once above the plain ones.
            made.ascent = static_cast<float>(TTF_FontAscent(font) - outline) * k;
            made.left = static_cast<float>(outline) * k;
            SDL_FreeSurface(surface);
            ++runTexturesMade;
        }
        it = runs.emplace(std::move(key), made).first;
    }
    it->second.lastFrame = frame;
    return it->second.texture ? &it->second : nullptr;
}

void SdlRenderer::DrawRun(const TextCommand& text, const TextRun& run, Vector2 offset, int outline,
                          const Color* solid) {
    Color base = run.color.value_or(text.color);
    // Colour glyphs and inline sprites keep their own colours: only the alpha applies.
    bool ownColours = !run.sprite.empty() || run.colourGlyphs;
    auto colorsFor = [&](const Rect& box) {
        if (solid) {
            return CornerColors::Uniform(*solid);
        }
        const Rect& bounds = text.layout->bounds;
        auto at = [&](float x, float y) {
            float u = bounds.width > 0 ? (x - bounds.x) / bounds.width : 0;
            float v = bounds.height > 0 ? (y - bounds.y) / bounds.height : 0;
            Color c = text.gradient.At(std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)) * base;
            return ownColours ? Color{1, 1, 1, c.a} : c;
        };
        return CornerColors{at(box.x, box.y), at(box.Right(), box.y), at(box.x, box.Bottom()),
                            at(box.Right(), box.Bottom())};
    };
    if (!run.sprite.empty()) {
        TextureRef sprite = SpriteAtlas::Find(run.sprite);
        Rect box{run.x + offset.x, run.baseline - run.size * 0.8f + offset.y, run.size, run.size};
        if (sprite) {
            DrawQuad(text.transform, box, colorsFor(box), TextureFor(sprite));
        }
        return;
    }
    float scale = text.transform.ScaleFactor();
    int rasterSize = RasterSize(run.size * scale);
    const RunTexture* texture = RunTextureFor(run, rasterSize, outline);
    if (!texture) {
        return;
    }
    // A small raster size rounds every advance to whole pixels, so the run comes out a little
    // wider than laid out and would cover the blank before the next run (an emoji, say):
    // drawn at its laid-out width, every run keeps its place.
    const float k = run.size / static_cast<float>(rasterSize);  // local units per raster pixel
    const float inner = (texture->width - 2 * texture->left) * k;
    const float stretch = inner > 0 && run.width > 0 ? run.width / inner : 1;
    Rect box{run.x - texture->left * k * stretch + offset.x,
             run.baseline - texture->ascent * k + offset.y, texture->width * k * stretch,
             texture->height * k};
    DrawQuad(text.transform, box, colorsFor(box), texture->texture);
}

void SdlRenderer::DrawQuad(const Affine2D& transform, const Rect& box, const CornerColors& colors,
                           SDL_Texture* texture, const Rect& uv) {
    const Affine2D& t = transform;
    bool uniform = colors == CornerColors::Uniform(colors.topLeft);
    std::optional<SDL_Rect> source = SourceRect(texture, uv);
    if (!uniform || !t.IsAxisAligned() || t.a <= 0 || t.d <= 0 || !source) {
        DrawMesh(ShapeMesh::Quad(transform, box, colors, uv), texture);
        return;
    }
    // Upright and evenly tinted: a plain copy, far cheaper than triangles in software (a
    // full-screen picture as triangles took most of a frame).
    Vector2 p = t.Apply({box.x, box.y});
    SDL_FRect dst{p.x, p.y, box.width * t.a, box.height * t.d};
    SDL_Color c = ToSdl(colors.topLeft);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer, texture, &*source, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void SdlRenderer::DrawText(const TextCommand& text) {
    if (!text.layout) {
        return;
    }
    float scale = std::max(text.transform.ScaleFactor(), 1e-6f);
    if (text.shadow) {
        Color c = text.shadow->color;
        c.a *= text.color.a;
        for (const TextRun& run : text.layout->runs) {
            DrawRun(text, run, text.shadow->offset, 0, &c);
        }
    }
    if (text.outline && text.outline->width > 0) {
        int px = std::max(1, static_cast<int>(std::lround(text.outline->width * scale)));
        Color c = text.outline->color;
        c.a *= text.color.a;
        for (const TextRun& run : text.layout->runs) {
            DrawRun(text, run, {0, 0}, px, &c);
        }
    }
    for (const TextRun& run : text.layout->runs) {
        DrawRun(text, run, {0, 0}, 0, nullptr);
    }
}

void SdlRenderer::Evict() {
    for (auto it = runs.begin(); it != runs.end();) {
        if (frame - it->second.lastFrame > RUN_TEXTURE_LIFETIME) {
            SDL_DestroyTexture(it->second.texture);
            it = runs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = uploads.begin(); it != uploads.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderer::SavePng(const std::filesystem::path& file) {
    Vector2 size = OutputSize();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    const bool read = surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                      surface->pixels, surface->pitch) == 0;
    const std::string png = read ? EncodePng(surface) : std::string();
    SDL_FreeSurface(surface);
    if (png.empty()) {
        LOG_ERROR(SdlRenderer, "cannot make screenshot {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return AtomicFile::Write(file, png);
}

}  // namespace engine
