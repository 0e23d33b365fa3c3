#pragma once

#include "src/devtools/DataToolOutput.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {
class DataModel;
}

namespace zorvane::devtools {

// What the subcommands share: the exit code the chosen one leaves.
struct CommandLine {
    int exitCode = 0;
};

// Each group of tools adds its subcommands; a subcommand's callback sets the exit code.
void RegisterTextCommands(CLI::App& app, CommandLine& line);
void RegisterKanjiTableCommands(CLI::App& app, CommandLine& line);
void RegisterWordDictionaryCommands(CLI::App& app, CommandLine& line);
void RegisterImporterCommands(CLI::App& app, CommandLine& line);
void RegisterTranslateCommands(CLI::App& app, CommandLine& line);
void RegisterHarnessCommands(CLI::App& app, CommandLine& line);
void RegisterConsoleCommands(CLI::App& app, CommandLine& line);
void RegisterConverterCommands(CLI::App& app, CommandLine& line);
void RegisterExperimentCommands(CLI::App& app, CommandLine& line);
void RegisterUploadCommands(CLI::App& app, CommandLine& line);
void RegisterScriptCommands(CLI::App& app, CommandLine& line);
void RegisterLanguageConverterCommands(CLI::App& app, CommandLine& line);

// "zorvane-devtools: <reason>" on standard error; the exit code of a failed command.
int Fail(std::string_view reason);
// 0, or Fail(reason) when the step did not succeed.
int Result(bool ok, std::string_view reason);
// Runs the step, then gives 0 or fails with the reason it left (`otherwise` when it left none).
int Outcome(const std::function<bool(std::string& error)>& step, std::string_view otherwise);
// The file's text (gzip and dictzip files inflated), or a reason given and none.
std::optional<std::string> ReadInput(const std::filesystem::path& path);
// As ReadInput; EUC-JP text (the Debian EDICT) becomes UTF-8.
std::optional<std::string> ReadJapaneseInput(const std::filesystem::path& path);
// Several inputs; none when one cannot be read.
std::optional<std::vector<std::string>> ReadInputs(const std::vector<std::filesystem::path>& paths);

// "--out DIR" (default ./devtools-out) and "--tables DIR" (default: where the game finds them).
CLI::Option* AddOut(CLI::App* command, std::filesystem::path& out);
CLI::Option* AddTables(CLI::App* command, std::filesystem::path& tables);
// An input file option that must name an existing file.
CLI::Option* AddInput(CLI::App* command, const std::string& name, std::filesystem::path& path,
                      const std::string& description);

// Lines on standard output.
void Print(const std::vector<std::string>& lines);

// "zorvane-devtools: <what>..." on standard error for work that may take over a second, and the
// time it took when it did.
class Progress {
  public:
    explicit Progress(std::string what);
    ~Progress();

  private:
    std::string what;
    std::chrono::steady_clock::time_point start;
};

// The kanji and word model for the commands that query it; a reason given when it does not load.
std::unique_ptr<DataModel> LoadModel(const std::filesystem::path& tables, bool words);

}  // namespace zorvane::devtools
