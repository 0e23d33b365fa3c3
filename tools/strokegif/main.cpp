#include "tools/strokegif/StrokeGifGenerator.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>

// Writes the stroke-order animation of every standalone kanji into one folder and prints how
// many were made each way, their size and the time taken. Exits with 1, leaving the folder as it
// was, when any kanji has no animation.
int main(int argc, char** argv) {
    CLI::App app{"Makes the stroke-order animations of the built-in kanji"};
    zorvane::strokegif::StrokeGifGenerator::Options options;
    app.add_option("--stroke-order", options.strokeOrder, "kanjidraw's data.json")->required();
    app.add_option("--outlines", options.outlines, "the hanzi-writer-data package folder")
        ->required();
    app.add_option("--literals", options.literals, "tables/literals.txt")->required();
    app.add_option("--ideograph-font", options.ideographFont, "font of the faint character")
        ->required();
    app.add_option("--ideograph-face", options.ideographFace, "face of that font's collection")
        ->capture_default_str();
    app.add_option("--digit-font", options.digitFont, "font of the stroke numbers")->required();
    app.add_option("--out", options.out, "folder of the animations")->required();
    app.add_option("--size", options.size, "pixels a side")->capture_default_str();
    app.add_option("--threads", options.threads, "0: one per core")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    const auto report = zorvane::strokegif::StrokeGifGenerator(options).Run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& failure : report.failures) {
        fmt::print(stderr, "strokegif: {}\n", failure);
    }
    fmt::print(
        "strokegif: {} animations ({} along outlines, {} from stroke ends), {:.2f} MB, "
        "{:.2f} s\n",
        report.alongOutlines + report.fromStrokeEnds, report.alongOutlines, report.fromStrokeEnds,
        double(report.bytes) / 1e6, seconds);
    return report.failures.empty() ? 0 : 1;
}
