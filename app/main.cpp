/*
 * Turns the command line into one run of the program, in a window or headless, and returns its
 * exit status. Options are parsed and checked first; then data paths, log file, replay and random
 * seed are set up in that order, a scene builder is chosen, and the runner receives it all in one
 * request. The builder is only stored until then, so the setup is complete before a scene is
 * built.
 */
#include "app/DemoScene.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "engine/ui/InputRecording.h"
#include "src/dormant/databank/SqliteHelper.h"
#ifdef ZV_DEV_CONSOLE
#include "src/devtools/console/TestConsole.h"
#endif
#include "src/dormant/demo/FadeDemoPage.h"
#include "src/dormant/demo/ObserverDemoPage.h"
#include "src/grid/model/ModelWiring.h"
#include "src/language/JapaneseWord.h"
#include "src/language/LanguageFileHandler.h"
#include "src/shell/DormantDemo.h"
#include "src/shell/MainScene.h"
#include "src/shell/SceneLoader.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace {

struct RunRequest {
    engine::SceneBuild build;
    // 0 means that --frames was not given, as the option accepts nothing below 1.
    int frames = 0;
    std::string screenshot;
    std::string record;
    std::string frameTimes;
    std::optional<engine::InputRecording> replay;
};

// A replay runs the recording's frames; otherwise `frames` frames of 1/60 s without input.
int RunHeadless(const RunRequest& run) {
    engine::TtfFontBackend::InstallShared();  // texts lay out as in the window
    engine::HeadlessRunner runner;
    runner.Build(run.build);
    if (run.replay) {
        runner.Replay(*run.replay);
    } else {
        runner.Run(run.frames);
    }
    runner.Shutdown();
    // With a replay, --frames has no effect here, so the recording's own length is logged.
    LOG(App, "ran {} frames headless", run.replay ? run.replay->Size() : run.frames);
    return 0;
}

// In the window; with a screenshot file, the last of `frames` frames is written there as PNG.
int RunWindow(RunRequest run) {
    engine::SceneRunOptions options;
    options.frames.frames = run.frames;
    options.frames.screenshot = run.screenshot;
    options.frames.frameTimes = run.frameTimes;
    options.record = run.record;
    options.replay = std::move(run.replay);
    return engine::SdlSceneRunner::Run(run.build, options);
}

// An empty value names no folder and no number: without this check "--home ''" would quietly
// use the real folders.
const CLI::Validator NotEmpty(
    [](const std::string& value) { return value.empty() ? "an empty value is not allowed" : ""; },
    "NOT EMPTY");

// The cast keeps the low 32 bits of the clock's count, the part that changes fastest.
uint32_t TimeSeed() {
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Zorvane: learn Japanese kanji and words in a falling-block puzzle"};
    std::string home;
    RunRequest run;
    bool headless = false;
    bool demo = false;
    bool dormantDemo = false;
#ifdef ZV_DEV_CONSOLE
    bool devConsole = false;
#endif
    // Optional, so that an explicit seed of 0 differs from no seed.
    std::optional<uint32_t> seed;
    std::string replayFile;
    cli.set_version_flag("--version", std::string("zorvane ") + ZV_VERSION);
    cli.add_option("--home", home, "Keep all data, caches and logs under this folder")
        ->check(NotEmpty);
    cli.add_option("--frames", run.frames, "Stop after this many frames")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cli.add_flag("--headless", headless, "Run without a window (needs --frames or --replay)");
    cli.add_option("--screenshot", run.screenshot,
                   "Write the last frame to this PNG file (needs --frames)")
        ->needs("--frames")
        ->excludes("--headless");
    cli.add_flag("--demo", demo, "Show the toolkit demo scene");
    cli.add_flag("--dormant-demo", dormantDemo, "Play the older falling-shape engine")
        ->excludes("--demo");
    cli.add_option("--seed", seed, "Seed the game's and the decoration's random draws")
        ->check(NotEmpty);
    cli.add_option("--record", run.record, "Write the session's input to this file")
        ->excludes("--headless");
    cli.add_option("--frame-times", run.frameTimes,
                   "Write each frame's times to this file (tab-separated, in ms)")
        ->excludes("--headless");
    cli.add_option("--replay", replayFile, "Play the input recorded in this file")
        ->check(CLI::ExistingFile)
        ->excludes("--record");
    cli.add_flag("--word-stopwatch", zorvane::JapaneseWord::useStopwatch,
                 "Log how long the word model's steps take");
#ifdef ZV_DEV_CONSOLE
    cli.add_flag("--dev-console", devConsole,
                 "Run the test console's flags typed on standard input (one or more a line)")
        ->excludes("--demo")
        ->excludes("--dormant-demo");
#endif
    // Returns from main on a parse error and also after --help or --version, so nothing below runs
    // in those cases.
    CLI11_PARSE(cli, argc, argv);
    // Checked by hand because either of two options will do, while needs() asks for each option it
    // names. "--headless --frames 60" passes; "--headless" alone stops here, as it would have no
    // frames to run.
    if (headless && run.frames == 0 && replayFile.empty()) {
        std::fputs("--headless needs --frames or --replay\n", stderr);
        return 106;  // CLI11's code for a missing requirement
    }
    // A named local, so it lives until main returns.
    const zorvane::ModelWiring wiring;
    zorvane::LanguageFileHandler::openDatabases =
        &zorvane::DataBank::SqliteHelper::ConnectionList();

    // Must come before the log file is set, because StateDir depends on it. Without --home it
    // receives nullopt rather than an empty path.
    engine::Paths::Configure(home.empty() ? std::nullopt
                                          : std::optional<std::filesystem::path>(home));
    engine::Log::SetFile(engine::Paths::StateDir() / "zorvane.log");
    if (!replayFile.empty()) {
        std::string error;
        // The option's check proves only that the file exists; its contents can still be refused
        // here, which ends the program with status 1.
        run.replay = engine::InputRecording::Load(replayFile, error);
        if (!run.replay) {
            // Once, on standard error too, escaped: the file's bytes are outside text.
            LOG_ERROR(App, "cannot replay {}: {}", replayFile, error);
            return 1;
        }
    }
    // Logged below even when taken from the clock, so a run's draws can be repeated with --seed.
    const uint32_t seedUsed = seed.value_or(TimeSeed());
    engine::Random::InitState(seedUsed);
    LOG(App, "zorvane {} starting{}, seed {}", ZV_VERSION, headless ? " headless" : "", seedUsed);
    // Both branches are wrapped in SceneBuild because a lambda and a function share no type for ?:
    // to choose.
    run.build = demo ? engine::SceneBuild([](engine::Scene& scene) {
        zorvane::BuildDemoSceneWith(scene, {{"観察\nEvents", zorvane::ObserverDemoPage::Build},
                                            {"暗転\nFade", zorvane::FadeDemoPage::Build}});
    })
                     : engine::SceneBuild(zorvane::BuildStartScene);
    if (dormantDemo) {
        // The run still begins in the start scene; only the scene that SceneLoader::mainGame
        // builds is exchanged, at the time the start scene is built.
        run.build = [](engine::Scene& scene) {
            zorvane::BuildStartScene(scene);
            zorvane::SceneLoader::mainGame = zorvane::BuildDormantDemoScene;
        };
    }
#ifdef ZV_DEV_CONSOLE
    if (devConsole) {
        // Replaces the builder chosen above, which is why the option excludes both demos. The
        // console is added after the main scene is built.
        run.build = [](engine::Scene& scene) {
            zorvane::BuildStartScene(scene);
            zorvane::SceneLoader::mainGame = [](engine::Scene& main) {
                zorvane::BuildMainScene(main);
                zorvane::TestConsole::Build(main);
            };
        };
    }
#endif
    return headless ? RunHeadless(run) : RunWindow(std::move(run));
}
