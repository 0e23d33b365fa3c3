/*
 * Two commands convert interface texts in opposite directions. One reads a CSV table, builds the
 * whole document in memory and saves it as LocalizationText.xml; the other reads a document and
 * writes one language's keys to a file. Both bind their input and output paths to the same shared
 * options and set the exit code from their callbacks.
 */
#include "src/devtools/LocalizationTextMaintenance.h"
#include "src/devtools/command/CommandSupport.h"

namespace zorvane::devtools {

// The interface-text document: built from the hand-kept table (a spreadsheet export in CSV), and
// one language of it written as a table for a translator.
void RegisterTextCommands(CLI::App& app, CommandLine& line) {
    struct Options {
        std::filesystem::path input, out;
        std::string language;
    };
    // Shared ownership keeps the options alive for the callbacks, while line is captured by
    // reference and must outlive the parse.
    const auto options = std::make_shared<Options>();
    CLI::App* uiTexts = app.add_subcommand("ui-texts", "the interface-text document of a table");
    AddInput(uiTexts, "--table", options->input, "the text table (CSV, header row first)")
        ->required();
    uiTexts->add_option("--out", options->out, "folder of LocalizationText.xml")->required();
    uiTexts->callback([options, &line] {
        const std::optional<std::string> text = ReadInput(options->input);
        // The document is empty both when the file could not be read and when its text is no
        // table. The check below tells them apart by text: an unread file gives exit code 1, and a
        // text that was read gives the message naming the file. Nothing is saved in either case.
        const std::optional<std::string> document =
            text ? LocalizationTextMaintenance::BuiltInDocument(*text) : std::nullopt;
        if (!document) {
            line.exitCode = text ? Fail(options->input.string() + " is not a text table") : 1;
            return;
        }
        line.exitCode = Result(
            LocalizationTextMaintenance(options->out).Save("LocalizationText.xml", *document),
            "cannot write LocalizationText.xml");
    });
    CLI::App* exportTable = app.add_subcommand("export", "one language of a document as a table");
    AddInput(exportTable, "--xml", options->input, "the interface-text document")->required();
    exportTable->add_option("--language", options->language, "the language's code")->required();
    exportTable->add_option("--out", options->out, "folder of loc_<code>.txt")->required();
    exportTable->callback([options, &line] {
        const std::optional<std::string> text = ReadInput(options->input);
        // The language code is passed on as typed; no list of known codes is checked when the
        // option is parsed.
        line.exitCode = text ? Result(LocalizationTextMaintenance(options->out)
                                          .OutputKeysToFile(*text, options->language),
                                      "cannot export " + options->language)
                             : 1;
    });
}

}  // namespace zorvane::devtools
