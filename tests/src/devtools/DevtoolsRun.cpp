#include "tests/src/devtools/DevtoolsRun.h"

#include "tests/support/ChildProcess.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zvtest {

DevtoolsRun Devtools(const std::vector<std::string>& arguments, bool withErrors) {
    std::vector<std::string> words{ZV_DEVTOOLS_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    ChildProcess process(words, withErrors ? ChildProcess::Errors::IntoOutput
                                           : ChildProcess::Errors::Discard);
    DevtoolsRun run;
    run.lines = process.Lines(std::chrono::minutes(5));
    run.exitCode = process.Wait();
    return run;
}

std::filesystem::path BuiltTables() {
    return std::filesystem::path(ZV_BUILD_DATA_DIR) / "tables";
}

std::filesystem::path BuiltLocalization() {
    return std::filesystem::path(ZV_BUILD_DATA_DIR) / "localization";
}

std::filesystem::path ModelInputs() {
    return ZV_MODEL_INPUTS_DIR;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

size_t LineCount(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) +
           (text.back() == '\n' ? 0 : 1);
}

}  // namespace zvtest
