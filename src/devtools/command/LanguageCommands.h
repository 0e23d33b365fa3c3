#pragma once

#include <CLI/CLI.hpp>

namespace zorvane {

// "pinyin", "hangul compose|decompose" and "ui-table find": the dormant language modules over
// standard input or a sheet.
void RegisterLanguageCommands(CLI::App& app);

}  // namespace zorvane
