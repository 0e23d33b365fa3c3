#include "app/Showcase.h"
#include "bench/engine/ui/BenchWindow.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;
using zorvane::Showcase;

constexpr Vector2 SCREEN{540, 960};

FontLibrary& Fonts() {
    static bool installed = TtfFontBackend::InstallShared();
    (void)installed;
    return FontLibrary::Shared();
}

// A frame of the showcase with its layouts kept: what an unchanged screen costs.
void BM_ShowcaseFrameHeadless(benchmark::State& state) {
    Showcase showcase(Fonts());
    RecordingRenderer renderer(SCREEN);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        showcase.Draw(list, SCREEN);
        list.Sort();
        renderer.Draw(list, Color::Black());
    }
}
BENCHMARK(BM_ShowcaseFrameHeadless)->Unit(benchmark::kMicrosecond);

// Laying out every label of the showcase again (measurements cached, layout not).
void BM_ShowcaseLayout(benchmark::State& state) {
    FontLibrary& fonts = Fonts();
    for (auto _ : state) {
        Showcase showcase(fonts);
        benchmark::DoNotOptimize(showcase);
    }
}
BENCHMARK(BM_ShowcaseLayout)->Unit(benchmark::kMicrosecond);

// The same frame rasterised and presented in a window (SDL_RENDER_DRIVER chooses the driver).
void BM_ShowcaseFrameWindow(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) {
        return;
    }
    Showcase showcase(FontLibrary::Shared());
    Vector2 screen = window->Renderer().OutputSize();
    DrawList list;
    for (auto _ : state) {
        window->PollInput();
        list.Clear();
        showcase.Draw(list, screen);
        list.Sort();
        window->Renderer().Draw(list, Color::Black());
        window->Present();
    }
}
BENCHMARK(BM_ShowcaseFrameWindow)->Unit(benchmark::kMicrosecond);

// A canvas of 100 panels, each an image and a label, collected from the scene and recorded.
void BM_CanvasSceneFrameHeadless(benchmark::State& state) {
    Fonts();
    Scene scene;
    scene.Build([](Scene& s) {
        Node& canvas = s.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        for (int i = 0; i < 100; ++i) {
            Node& panel = canvas.CreateChild("panel");
            panel.localPosition = {0, 900.0f - 18 * i, 0};
            Image& image = panel.AddComponent<Image>();
            image.size = {1000, 16};
            image.radius = 6;
            Node& label = panel.CreateChild("label");
            Text& text = label.AddComponent<Text>();
            text.size = {1000, 16};
            text.settings.size = 14;
            text.text = "行 " + std::to_string(i) + " 漢字 kanji";
        }
    });
    RecordingRenderer renderer(SCREEN);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        Color background = SceneDrawer::Collect(scene, SCREEN, list);
        renderer.Draw(list, background);
    }
}
BENCHMARK(BM_CanvasSceneFrameHeadless)->Unit(benchmark::kMicrosecond);

// The first frame of a screen whose labels come at sizes not drawn before (a card opening, a
// label shrunk to fit), after the faces drew once at another size: fresh fonts and renderer each
// time, on SDL's software renderer.
void BM_FirstFrameOfNewTextSizes(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    auto frame = [](FontLibrary& fonts, SdlRenderer& renderer, int first, int count) {
        DrawList list;
        for (int i = 0; i < count; ++i) {
            TextSettings settings;
            settings.size = static_cast<float>(first + i);
            TextCommand text;
            text.transform = Affine2D::Translation({10, 20.0f + 40 * i});
            text.layout = TextLayout::Create("Words 語彙 " + std::to_string(i), settings,
                                             {500, 60}, fonts);
            list.Add(std::move(text));
        }
        renderer.Draw(list, Color::Black());
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto ttf = std::make_shared<TtfFontBackend>();
        FontLibrary fonts;
        fonts.SetBackend(ttf);
        fonts.InstallSystemFonts();
        SdlRenderer renderer(sdl, fonts, ttf);
        frame(fonts, renderer, 20, 1);
        state.ResumeTiming();
        frame(fonts, renderer, 21, 12);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_FirstFrameOfNewTextSizes)->Unit(benchmark::kMillisecond);

}  // namespace
