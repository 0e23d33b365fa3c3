#include "src/devtools/LocalizationTextMaintenance.h"
#include "src/devtools/command/ChineseDbCommands.h"
#include "src/devtools/command/LanguageCommands.h"
#include "src/devtools/command/LearningListDbCommands.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <iterator>

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fmt::print(stderr, "zorvane-devtools: cannot read {}\n", path);
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

// The makers' data tools. "ui-texts" turns the hand-kept text table (a spreadsheet export in
// CSV) into the interface-text document; "export" writes one language of a document as a
// table for a translator.
int main(int argc, char** argv) {
    CLI::App app{"Zorvane's data tools"};
    app.require_subcommand(1);
    std::string input;
    std::string out;
    std::string language;

    CLI::App* uiTexts = app.add_subcommand("ui-texts", "the interface-text document of a table");
    uiTexts->add_option("--table", input, "the text table (CSV, header row first)")->required();
    uiTexts->add_option("--out", out, "folder of LocalizationText.xml")->required();
    CLI::App* exportTable = app.add_subcommand("export", "one language of a document as a table");
    exportTable->add_option("--xml", input, "the interface-text document")->required();
    exportTable->add_option("--language", language, "the language's code")->required();
    exportTable->add_option("--out", out, "folder of loc_<code>.txt")->required();
    zorvane::RegisterChineseDbCommands(app);
    zorvane::RegisterLearningListDbCommands(app);
    zorvane::RegisterLanguageCommands(app);
    CLI11_PARSE(app, argc, argv);

    const std::optional<std::string> text = ReadFile(input);
    if (!text) {
        return 1;
    }
    zorvane::LocalizationTextMaintenance routines(out);
    if (*uiTexts) {
        const std::optional<std::string> document =
            zorvane::LocalizationTextMaintenance::BuiltInDocument(*text);
        if (!document) {
            fmt::print(stderr, "zorvane-devtools: {} is not a text table\n", input);
            return 1;
        }
        return routines.Save("LocalizationText.xml", *document) ? 0 : 1;
    }
    return routines.OutputKeysToFile(*text, language) ? 0 : 1;
}
