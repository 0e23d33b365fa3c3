#include "app/DemoScene.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "src/grid/model/ModelWiring.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// The scenes are empty until the game's parts land.
void BuildMainScene(engine::Scene&) {}

int RunHeadless(const engine::SceneBuild& build, int frames) {
    engine::HeadlessRunner runner;
    runner.Build(build);
    runner.Run(frames);
    runner.Shutdown();
    LOG(App, "ran {} frames headless", frames);
    return 0;
}

// In the window; with a screenshot file, the last of `frames` frames is written there as PNG.
int RunWindow(const engine::SceneBuild& build, int frames, const std::string& screenshot) {
    engine::SceneRunOptions options;
    options.frames.frames = frames;
    options.frames.screenshot = screenshot;
    return engine::SdlSceneRunner::Run(build, options);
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
    std::string screenshot;
    bool demo = false;
    cli.add_option("--screenshot", screenshot,
                   "Write the last frame to this PNG file (needs --frames)")
        ->needs(framesOption)
        ->excludes("--headless");
    cli.add_flag("--demo", demo, "Show the toolkit demo scene");
    CLI11_PARSE(cli, argc, argv);
    const zorvane::ModelWiring wiring;

    engine::Paths::Configure(home.empty() ? std::nullopt
                                          : std::optional<std::filesystem::path>(home));
    engine::Log::SetFile(engine::Paths::StateDir() / "zorvane.log");
    LOG(App, "zorvane {} starting{}", ZV_VERSION, headless ? " headless" : "");
    engine::SceneBuild build =
        demo ? engine::SceneBuild(zorvane::BuildDemoScene) : engine::SceneBuild(BuildMainScene);
    return headless ? RunHeadless(build, frames) : RunWindow(build, frames, screenshot);
}
