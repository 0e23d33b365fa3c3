/*
 * Gives the dormant subcommands one way to end: the body's result or exception becomes a CLI11
 * exception that carries the exit code. Small helpers set the home and read a file.
 */
#include "src/devtools/command/DormantCommandRun.h"

#include "engine/store/Paths.h"

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <iterator>

namespace zorvane {

void DormantCommandRun::Finish(const std::string& command, const std::function<bool()>& body) {
    bool ok = false;
    try {
        ok = body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvane-devtools {}: {}\n", command, error.what());
    }
    // Thrown outside the try, because CLI11's errors derive from std::exception and the catch
    // above would swallow them.
    if (ok) {
        throw CLI::Success();
    }
    throw CLI::RuntimeError(1);
}

void DormantCommandRun::UseHome(const std::filesystem::path& home) {
    engine::Paths::Configure(home);
}

std::optional<std::string> DormantCommandRun::ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fmt::print(stderr, "zorvane-devtools: cannot read {}\n", path.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace zorvane
