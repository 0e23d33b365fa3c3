#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// The scenes are empty until the game's parts land.
void BuildMainScene(engine::Scene&) {}

int RunHeadless(int frames) {
    engine::HeadlessRunner runner;
    runner.Build(BuildMainScene);
    runner.Run(frames);
    runner.Shutdown();
    LOG(App, "ran {} frames headless", frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Zorvane: learn Japanese kanji and words in a falling-block puzzle"};
    std::string home;
    int frames = 0;
    bool headless = false;
    cli.set_version_flag("--version", std::string("zorvane ") + ZV_VERSION);
    cli.add_option("--home", home, "Keep all data, caches and logs under this folder");
    auto* framesOption = cli.add_option("--frames", frames, "Stop after this many frames")
                             ->check(CLI::PositiveNumber);
    cli.add_flag("--headless", headless, "Run without a window (needs --frames)")
        ->needs(framesOption);
    CLI11_PARSE(cli, argc, argv);

    engine::Paths::Configure(home.empty() ? std::nullopt
                                          : std::optional<std::filesystem::path>(home));
    engine::Log::SetFile(engine::Paths::StateDir() / "zorvane.log");
    LOG(App, "zorvane {} starting{}", ZV_VERSION, headless ? " headless" : "");
    if (!headless) {
        LOG_ERROR(App, "this build has no window yet; run with --headless --frames N");
        return 1;
    }
    return RunHeadless(frames);
}
