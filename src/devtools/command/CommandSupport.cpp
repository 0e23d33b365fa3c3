/*
 * Gives the subcommands their common ground: reading input files, adding options, loading the
 * model and turning success or failure into an exit code. Errors go to standard error through
 * Fail, which the readers and LoadModel call themselves before they return an empty result. A
 * caller that gets such an empty result can therefore just return 1, as a second message would
 * repeat the failure.
 */
#include "src/devtools/command/CommandSupport.h"

#include "engine/core/Utf.h"
#include "src/devtools/DataModel.h"
#include "src/devtools/SourceFile.h"

#include <fmt/format.h>

#include <cstdio>

namespace zorvane::devtools {

int Fail(std::string_view reason) {
    std::fflush(stdout);  // the reason comes after what the command printed
    fmt::print(stderr, "zorvane-devtools: {}\n", reason);
    return 1;
}

int Result(bool ok, std::string_view reason) {
    return ok ? 0 : Fail(reason);
}

// A reason left in error wins over `otherwise`, but only when the step returns false; text left by
// a successful step is ignored and the result is 0.
int Outcome(const std::function<bool(std::string& error)>& step, std::string_view otherwise) {
    std::string error;
    const bool ok = step(error);
    return Result(ok, error.empty() ? otherwise : std::string_view(error));
}

std::optional<std::string> ReadInput(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    std::optional<std::string> text = extension == ".gz" || extension == ".dz"
                                          ? SourceFile::ReadGzip(path)
                                          : SourceFile::Read(path);
    if (!text) {
        Fail("cannot read " + path.string());
    }
    return text;
}

std::optional<std::string> ReadJapaneseInput(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadInput(path);
    // Text that is already valid UTF-8, plain ASCII included, passes unchanged, and EUC-JP
    // decoding is tried only on the rest. A failed read also leaves here, its reason already
    // printed.
    if (!text || engine::Utf::IsValid(*text)) {
        return text;
    }
    std::optional<std::string> decoded = SourceFile::FromEucJp(*text);
    if (!decoded) {
        Fail(path.string() + " is neither UTF-8 nor EUC-JP");
    }
    return decoded;
}

// The texts keep the order of the paths, so callers can index the result; reading stops at the
// first file that fails.
std::optional<std::vector<std::string>> ReadInputs(
    const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> texts;
    for (const std::filesystem::path& path : paths) {
        std::optional<std::string> text = ReadInput(path);
        if (!text) {
            return std::nullopt;
        }
        texts.push_back(std::move(*text));
    }
    return texts;
}

CLI::Option* AddOut(CLI::App* command, std::filesystem::path& out) {
    // The default is assigned before the option is added, because capture_default_str copies the
    // current value into the help text.
    out = "devtools-out";
    return command->add_option("--out", out, "folder the files are written to")
        ->capture_default_str();
}

CLI::Option* AddTables(CLI::App* command, std::filesystem::path& tables) {
    return command->add_option("--tables", tables,
                               "folder named tables holding the built-in tables (default: the "
                               "game's own)");
}

CLI::Option* AddInput(CLI::App* command, const std::string& name, std::filesystem::path& path,
                      const std::string& description) {
    return command->add_option(name, path, description)->check(CLI::ExistingFile);
}

void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        fmt::print("{}\n", line);
    }
}

Progress::Progress(std::string what)
    : what(std::move(what)), start(std::chrono::steady_clock::now()) {
    // The parameter has been moved from and hides the member, so this-> is needed to print the
    // text.
    fmt::print(stderr, "zorvane-devtools: {}...\n", this->what);
}

Progress::~Progress() {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds >= 1) {
        fmt::print(stderr, "zorvane-devtools: {}: {:.1f} s\n", what, seconds);
    }
}

std::unique_ptr<DataModel> LoadModel(const std::filesystem::path& tables, bool words) {
    // Lives until the function returns, so the elapsed time covers the whole load, a failed one
    // included.
    const Progress progress(words ? "loading the kanji tables and the word dictionary"
                                  : "loading the kanji tables");
    auto model = std::make_unique<DataModel>(DataModel::Options{tables, {}, words, {}, {}});
    if (!model->Problem().empty()) {
        Fail(model->Problem());
        return nullptr;
    }
    return model;
}

}  // namespace zorvane::devtools
