/*
 * Times one complete run of the stroke animation generator, from stroke data, outlines and fonts
 * to files in a temporary directory, and reports how many animations and megabytes it made.
 */
#include "tools/strokegif/StrokeGifGenerator.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_GenerateEveryAnimation(benchmark::State& state) {
    zorvane::strokegif::StrokeGifGenerator::Options options;
    // The stroke data and both fonts are read from fixed system paths, so they must be installed
    // there.
    options.strokeOrder = "/usr/lib/python3/dist-packages/kanjidraw/data.json";
    options.outlines = std::filesystem::path(ZV_SOURCE_DIR) / ".cache/npm-data/hanzi-writer-data";
    options.literals = std::filesystem::path(ZV_BUILD_DATA_DIR) / "tables/literals.txt";
    options.ideographFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    options.digitFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    options.out = std::filesystem::temp_directory_path() / "zorvane-strokegif-bench";
    zorvane::strokegif::StrokeGifGenerator::Report report;
    for (auto _ : state) {
        report = zorvane::strokegif::StrokeGifGenerator(options).Run();
    }
    // Runs after the timed loop and before the failure check, so the output is removed even when
    // animations failed.
    std::filesystem::remove_all(options.out);
    // Only the first failure is shown, though the report may hold more.
    if (!report.failures.empty()) {
        state.SkipWithError(report.failures.front().c_str());
    }
    state.counters["animations"] = double(report.alongOutlines + report.fromStrokeEnds);
    state.counters["alongOutlines"] = double(report.alongOutlines);
    state.counters["MB"] = double(report.bytes) / 1e6;
}
BENCHMARK(BM_GenerateEveryAnimation)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
