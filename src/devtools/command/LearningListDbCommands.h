#pragma once

#include <CLI/CLI.hpp>

namespace zorvane {

// "learning-list-db export|import": a game home's learning list into its database table and
// back into the preference.
void RegisterLearningListDbCommands(CLI::App& app);

}  // namespace zorvane
