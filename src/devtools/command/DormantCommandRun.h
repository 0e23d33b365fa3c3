#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zorvane {

// How the dormant modules' subcommands end: a subcommand runs from its parse callback and ends
// the program there with its exit code (0, or 1 with a one-line reason on standard error), so
// the command line's own steps never run after it. The layer's errors stop at this edge.
class DormantCommandRun {
  public:
    // Runs the body; an exception becomes a failure line.
    [[noreturn]] static void Finish(const std::string& command, const std::function<bool()>& body);
    // Sends the game's folders (and the database layer's "localization" folder) to the home.
    static void UseHome(const std::filesystem::path& home);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace zorvane
