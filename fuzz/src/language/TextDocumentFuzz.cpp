// A downloaded interface-text document: the shape check and the table filled from it.
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/language/LocalizationFileHandler.h"
#include "src/language/LocalizationText.h"

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A scratch home with the document as the downloaded copy.
const std::filesystem::path& Home() {
    // A static's initialiser runs once, so the paths are set before the first document is written
    // and kept for later inputs. The process id keeps parallel fuzz processes out of each other's
    // folder.
    static const std::filesystem::path home = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("zv-fuzz-texts-" + std::to_string(getpid()));
        engine::Paths::Configure(path);
        std::filesystem::create_directories(zorvane::LocalizationFileHandler::directory());
        return path;
    }();
    return home;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Home();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool valid = zorvane::LocalizationText::IsValidDocument(text);
    // The stream is a temporary that closes at the end of this statement, so the document is
    // flushed to disk before CreateContent runs.
    std::ofstream(
        zorvane::LocalizationFileHandler::directory() / zorvane::LocalizationFileHandler::filename,
        std::ios::binary)
        << text;
    // Runs for documents the check refused too; only the lookup below depends on its verdict.
    zorvane::LocalizationText::CreateContent();
    if (valid) {
        (void)zorvane::LocalizationText::GetText("continue");
    }
    return 0;
}
