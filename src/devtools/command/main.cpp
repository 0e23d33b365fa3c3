#include "src/devtools/command/ChineseDbCommands.h"
#include "src/devtools/command/CommandSupport.h"
#include "src/devtools/command/LanguageCommands.h"
#include "src/devtools/command/LearningListDbCommands.h"

// The makers' data tools and developer scripts, one subcommand each. Inputs are files named on
// the command line, outputs go to --out DIR whole or not at all; a missing input or a failed
// check ends the command with one line on standard error and exit code 1.
int main(int argc, char** argv) {
    CLI::App app{"Zorvane's data tools and developer scripts"};
    app.require_subcommand(1);
    zorvane::devtools::CommandLine line;
    for (void (*group)(CLI::App&, zorvane::devtools::CommandLine&) :
         {zorvane::devtools::RegisterTextCommands, zorvane::devtools::RegisterKanjiTableCommands,
          zorvane::devtools::RegisterWordDictionaryCommands,
          zorvane::devtools::RegisterImporterCommands, zorvane::devtools::RegisterTranslateCommands,
          zorvane::devtools::RegisterHarnessCommands, zorvane::devtools::RegisterConsoleCommands,
          zorvane::devtools::RegisterConverterCommands,
          zorvane::devtools::RegisterExperimentCommands, zorvane::devtools::RegisterUploadCommands,
          zorvane::devtools::RegisterScriptCommands,
          zorvane::devtools::RegisterLanguageConverterCommands}) {
        group(app, line);
    }
    // The dormant modules' commands end the program from their callbacks.
    zorvane::RegisterChineseDbCommands(app);
    zorvane::RegisterLearningListDbCommands(app);
    zorvane::RegisterLanguageCommands(app);
    // A wrong command line is a failed command too: one line of reason and exit code 1.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("zorvane-devtools: ") + error.what() + "\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::RuntimeError& error) {
        return error.get_exit_code();  // a command that ended itself has said why
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 1;
    }
    return line.exitCode;
}
