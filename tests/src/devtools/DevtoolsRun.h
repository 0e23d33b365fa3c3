#pragma once

#include "tests/support/TestHome.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zvtest {

// zorvane-devtools run as the makers run it: a process with arguments, its standard output
// (and, when asked, its standard error) read whole, and its exit code.
struct DevtoolsRun {
    int exitCode = -1;
    std::vector<std::string> lines;
};
DevtoolsRun Devtools(const std::vector<std::string>& arguments, bool withErrors = false);

// The generated built-in tables and language files, and a file's whole text.
std::filesystem::path BuiltTables();
std::filesystem::path BuiltLocalization();
std::filesystem::path ModelInputs();
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);
size_t LineCount(const std::string& text);

}  // namespace zvtest
