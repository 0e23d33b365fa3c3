/*
 * Turns the command line into folder mounts and optional routes, gives them to one server and runs
 * it until a signal stops it. Account administration leaves early, before a server is built.
 * Otherwise the order is parse, check, build the server, add routes, bind, print the address, run.
 * Bad values found by main's own checks exit with 2, and failures to set up or run exit with 1.
 */
#include "engine/store/Settings.h"
#include "tools/server/AccountCommand.h"
#include "tools/server/DataServer.h"
#include "tools/server/TestScripts.h"
#include "tools/server/TranslateProxy.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A mount given as PREFIX=DIR; "+auth" after the folder asks for the download credentials.
std::optional<zorvane::server::FileMount> ParseMount(const std::string& text) {
    // The first equals sign splits the text, so the folder may hold others. An empty prefix is
    // refused, an empty folder is not. For example "/x/=data+auth" gives prefix /x/, folder data
    // and auth true.
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        return std::nullopt;
    }
    std::string folder = text.substr(equals + 1);
    const bool auth = folder.ends_with("+auth");
    if (auth) {
        folder.resize(folder.size() - 5);
    }
    return zorvane::server::FileMount(text.substr(0, equals), folder, auth);
}

}  // namespace

// Serves the game's data on 127.0.0.1 (or --bind) until SIGINT or SIGTERM. With port 0 it
// picks a free port; either way its first line on standard output is "listening on HOST:PORT".
int main(int argc, char** argv) {
    CLI::App app{
        "Zorvane's data server: language files, interface texts, parameters, FAQ, "
        "textbooks, stroke animations"};
    std::string host = "127.0.0.1";
    int port = 0;
    std::string localization = ZV_SERVER_LOCALIZATION_DIR;
    std::string site = ZV_SERVER_SITE_DIR;
    std::string strokeAnimations = ZV_SERVER_STROKE_ANIMATION_DIR;
    std::vector<std::string> extraMounts;
    std::string junkName = "none";
    bool testScripts = false;
    std::string levels;
    std::vector<std::string> proxyLanguages = {"de", "fr"};
    app.add_option("--bind", host, "address to listen on")->capture_default_str();
    app.add_option("--port", port, "port (0: a free one, printed)")->capture_default_str();
    app.add_option("--localization", localization, "folder of versions2.txt and the language files")
        ->capture_default_str();
    app.add_option("--site", site, "folder served at / (app/zorvane/..., app/textbook/...)")
        ->capture_default_str();
    app.add_option("--stroke-animations", strokeAnimations, "folder served at /images/strokegifs/")
        ->capture_default_str();
    app.add_option("--mount", extraMounts, "more folders: PREFIX=DIR, DIR+auth for credentials");
    app.add_option("--junk", junkName,
                   fmt::format("hostile replies: {}", zorvane::server::JunkMode::Names()))
        ->capture_default_str();
    app.add_flag("--test-scripts", testScripts,
                 "also the makers' upload experiments, their test page and the translation "
                 "proxy stand-in");
    app.add_option("--levels", levels, "folder of uploaded levels (default: a new temporary one)");
    app.add_option("--proxy-languages", proxyLanguages, "languages the proxy stand-in answers")
        ->delimiter(',');
    // Handed the app before the parse, so that whatever it registers there is known when the
    // arguments are read.
    zorvane::server::AccountCommand accounts(app);
    // The macro returns from main by itself on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);
    if (accounts.IsAdmin()) {
        return accounts.RunAdmin();
    }

    const auto junk = zorvane::server::JunkMode::Parse(junkName);
    if (!junk) {
        fmt::print(stderr, "zorvane-server: unknown junk mode {}\n", junkName);
        return 2;
    }
    // The fixed mounts come first, and those from the command line follow in the order given.
    std::vector<zorvane::server::FileMount> mounts = {
        {"/", site, false},
        {"/app/zorvane/data/localization/", localization, true},
        {"/images/strokegifs/", strokeAnimations, false}};
    for (const std::string& text : extraMounts) {
        auto mount = ParseMount(text);
        if (!mount) {
            fmt::print(stderr, "zorvane-server: a mount is PREFIX=DIR, not {}\n", text);
            return 2;
        }
        mounts.push_back(std::move(*mount));
    }
    if (testScripts && levels.empty()) {
        // mkdtemp creates the folder and overwrites the six X characters in place, so it needs a
        // writable string; afterwards pattern holds the real name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zorvane-levels-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            fmt::print(stderr, "zorvane-server: cannot make a folder for uploaded levels\n");
            return 1;
        }
        levels = pattern;
    }
    // Both objects are built in each run that gets here, but their routes and the levels mount are
    // added only with --test-scripts. Declared before the server, they are destroyed after it.
    const zorvane::server::TestScripts scripts(levels);
    const zorvane::server::TranslateProxy proxy(engine::Settings::Get("translate.proxyKey"),
                                                proxyLanguages);
    if (testScripts) {
        mounts.push_back(scripts.LevelsMount());
    }
    zorvane::server::DataServer server(
        std::move(mounts),
        zorvane::server::BasicAuthCheck(engine::Settings::Get("credentials.user"),
                                        engine::Settings::Get("credentials.password")),
        zorvane::server::JunkMode(*junk));
    if (testScripts) {
        scripts.AddRoutes(server);
        proxy.AddRoutes(server);
    }
    std::unique_ptr<zorvane::server::AccountService> accountService;
    // An exception ends the run with its message, while a null result is no error: the server then
    // runs without account routes.
    try {
        accountService = accounts.Service(host);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvane-server: {}\n", error.what());
        return 1;
    }
    if (accountService) {
        accountService->AddRoutes(server);
    }
    const int bound = server.Bind(host, port);
    if (bound < 0) {
        fmt::print(stderr, "zorvane-server: cannot listen on {}:{}\n", host, port);
        return 1;
    }
    // Has to follow Bind, because with port 0 the real port is known only from its result.
    if (accountService) {
        accountService->SetPublicUrl(accounts.PublicUrl(host, bound));
    }
    fmt::print("listening on {}:{}\n", host, bound);
    // Output to a pipe is buffered in blocks, so without the flush a program waiting for this line
    // might not see it while the server runs.
    std::fflush(stdout);

    // Signals are waited for on a thread of their own, so Stop never runs in a handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before the thread starts, because a new thread inherits the mask and sigwait needs
    // its signals blocked.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread stopper([&signals, &server] {
        int signal = 0;
        sigwait(&signals, &signal);
        server.Stop();
    });
    const bool ok = server.Run();
    // Run can also return without a signal, which leaves the stopper in sigwait; this wakes it so
    // that join does not hang. If a signal came first, the thread is past sigwait and the extra
    // one stays blocked.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return ok ? 0 : 1;
}
