/*
 * Measures what a stroke animation costs to decode and to show. One pair of benchmarks decodes the
 * same GIF bytes through the decoder's thread and then on the calling thread, so their difference
 * is the price of the handover. The other pair drives the player component update by update, with
 * and without its texture being dropped at the end of each loop. All of them need the built data
 * and throw if the animation can't be read.
 */
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/media/GifFrames.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/Canvas.h"
#include "src/study/GifTextureCached.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace {

// 記 has 10 strokes: 61 frames of 160 × 160, about 6 MB as whole pictures.
std::vector<std::uint8_t> TenStrokeAnimation() {
    const auto file = std::filesystem::path(ZV_BUILD_DATA_DIR) / "strokegifs" /
                      zorvane::GifTextureCached::GifFileName("記");
    const std::optional<std::string> bytes = engine::AtomicFile::Read(file);
    if (!bytes) {
        throw std::runtime_error("build the data first: no " + file.string());
    }
    return {bytes->begin(), bytes->end()};
}

void Quiet() {
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
}

// From handing the bytes over to the last frame delivered on the main thread.
void BM_DecodeOnTheDecodersThread(benchmark::State& state) {
    Quiet();
    const std::vector<std::uint8_t> bytes = TenStrokeAnimation();
    engine::GifFrames frames;
    for (auto _ : state) {
        frames.LoadAsync(bytes);
        // The benchmark's own thread acts as the main thread, so it has to drain the queue itself
        // for the decoded frames to be delivered.
        while (frames.State() == engine::GifFrames::LoadState::InProgress) {
            engine::MainThread::Drain();
        }
    }
    state.counters["frames"] = frames.DecodedCount();
}
BENCHMARK(BM_DecodeOnTheDecodersThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same decode on the calling thread: what the hop and the deliveries add.
void BM_DecodeAtOnce(benchmark::State& state) {
    Quiet();
    const std::vector<std::uint8_t> bytes = TenStrokeAnimation();
    engine::GifFrames frames;
    for (auto _ : state) {
        frames.Load(bytes);
    }
}
BENCHMARK(BM_DecodeAtOnce)->Unit(benchmark::kMillisecond);

// The player's frame when each display frame shows the next animation frame.
void ShownFrames(benchmark::State& state, bool firstLoop) {
    Quiet();
    engine::HeadlessRunner runner;
    zorvane::GifTextureCached* player = nullptr;
    runner.Build([&](engine::Scene& scene) {
        engine::Node& canvas = scene.CreateNode("Canvas");
        canvas.AddComponent<engine::Canvas>();
        player = &engine::Instantiate(zorvane::StrokeAnimationTemplate, canvas);
    });
    // With async loading off, the frame count can be read straight after CreateGifFrames.
    player->m_EnableAsyncLoading = false;
    player->CreateGifFrames(TenStrokeAnimation());
    const int count = player->m_GifFrames->FrameCount();
    for (auto _ : state) {
        // Dropping the texture on the last frame makes the next loop start without one, as a first
        // loop does; the timer is paused so that freeing it isn't measured.
        if (firstLoop && player->m_CurrentFrameIndex == count - 1) {
            state.PauseTiming();
            player->m_Texture.reset();
            state.ResumeTiming();
        }
        // Letting exactly the current frame's delay pass makes each update due for the next frame,
        // however long that delay is.
        engine::Time::unscaledDeltaTime = player->m_CurrentDelay;
        player->Update();
    }
    state.counters["frames"] = count;
}
void BM_ShownFrameFirstLoop(benchmark::State& state) {
    ShownFrames(state, true);
}
void BM_ShownFrameLater(benchmark::State& state) {
    ShownFrames(state, false);
}
BENCHMARK(BM_ShownFrameFirstLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShownFrameLater)->Unit(benchmark::kMicrosecond);

}  // namespace
