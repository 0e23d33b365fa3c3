#include "engine/store/Settings.h"
#include "tools/tablegen/TableGenerator.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>

// Generates the built-in tables; exits with 1 when a source is missing or a check fails.
int main(int argc, char** argv) {
    zorvane::TableGenerator::Options options;
    CLI::App app{"Builds the built-in kanji and word tables from open data"};
    app.add_option("--kanjidic", options.kanjidic, "kanjidic2.xml.gz")->required();
    app.add_option("--edict", options.edict, "EDICT file (EUC-JP)")->required();
    app.add_option("--npm-data", options.npmData, "folder holding the hanzi and kanji packages")
        ->required();
    app.add_option("--cldr", options.cldr, "CLDR annotations folder")->required();
    app.add_option("--freedict", options.freedict, "dictd folder with the FreeDict files")
        ->required();
    app.add_option("--hand-lists", options.handLists, "folder of the hand-kept lists")->required();
    app.add_option("--tables", options.tables, "output folder of the built-in tables")->required();
    app.add_option("--downloads", options.downloads, "output folder of the language files")
        ->required();
    app.add_option("--emoji-candidates", options.emojiCandidates,
                   "also list the CLDR emoji candidates of every kanji in this file, for review");
    CLI11_PARSE(app, argc, argv);
    options.tablePassword = engine::Settings::Get("tables.password");

    const auto start = std::chrono::steady_clock::now();
    zorvane::TableGenerator generator(options);
    const bool ok = generator.Run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{}generation time: {:.2f} s\n", generator.Report(), seconds);
    for (const std::string& failure : generator.Failures()) {
        fmt::print(stderr, "tablegen: check failed: {}\n", failure);
    }
    return ok ? 0 : 1;
}
