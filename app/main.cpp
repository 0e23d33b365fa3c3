#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App cli{"Zorvane: learn Japanese kanji and words in a falling-block puzzle"};
    std::string home;
    int frames = 0;
    bool headless = false;
    cli.set_version_flag("--version", std::string("zorvane ") + ZV_VERSION);
    cli.add_option("--home", home, "Keep all data, caches and logs under this folder");
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--frames", frames, "Stop after this many frames");
    CLI11_PARSE(cli, argc, argv);
    LOG(App, "zorvane {} starting{}", ZV_VERSION, headless ? " headless" : "");
    return 0;
}
