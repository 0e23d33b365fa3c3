#pragma once

#include "engine/ui/Renderer.h"
#include "engine/ui/ShapeMesh.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;
class TtfFontBackend;

// Rasterises draw lists with an SDL renderer: shapes as coloured triangles, texts as cached
// textures of whole runs, so an unchanged label costs one textured quad per run and frame.
class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::shared_ptr<TtfFontBackend> ttf);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vector2 OutputSize() const override;
    void Draw(const DrawList& list, Color background) override;
    // The last drawn frame as a PNG file; false (and a log line) when it cannot be written.
    bool SavePng(const std::filesystem::path& file);

    // Run textures made so far (the text cache's misses), for tests and benchmarks.
    size_t RunTexturesMade() const { return runTexturesMade; }

  private:
    struct RunTexture {
        SDL_Texture* texture = nullptr;
        float width = 0;  // pixels at the raster size (shared by runs of any local size)
        float height = 0;
        float ascent = 0;
        float left = 0;  // how far an outlined run reaches left of its pen position
        uint64_t lastFrame = 0;
    };
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        std::weak_ptr<const Texture> owner;
    };

    void DrawShape(const ShapeCommand& shape);
    void DrawText(const TextCommand& text);
    void DrawRun(const TextCommand& text, const TextRun& run, Vector2 offset, int outline,
                 const Color* solid);
    void DrawMesh(const ShapeMesh& mesh, SDL_Texture* texture);
    void DrawQuad(const Affine2D& transform, const Rect& box, const CornerColors& colors,
                  SDL_Texture* texture, const Rect& uv = {0, 0, 1, 1});
    SDL_Texture* TextureFor(const TextureRef& texture);
    const RunTexture* RunTextureFor(const TextRun& run, int rasterSize, int outline);
    void SetClip(const std::optional<Rect>& clip);
    void Evict();

    SDL_Renderer* renderer;
    FontLibrary& fonts;
    std::shared_ptr<TtfFontBackend> ttf;
    std::unordered_map<std::string, RunTexture> runs;
    std::unordered_map<uint64_t, Upload> uploads;
    uint64_t frame = 0;
    size_t runTexturesMade = 0;
};

}  // namespace engine
