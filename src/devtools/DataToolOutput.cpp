/*
 * Writes a text under a checked name into the output folder; a failure is logged and returned as
 * false.
 */
#include "src/devtools/DataToolOutput.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace zorvane {

bool DataToolOutput::IsPlainName(std::string_view fileName) {
    // "." and ".." hold no separator but still name folders, so they are refused by themselves.
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find_first_of("/\\") == std::string_view::npos &&
           fileName.find('\0') == std::string_view::npos;
}

bool DataToolOutput::Write(std::string_view fileName, std::string_view text) const {
    if (!IsPlainName(fileName)) {
        LOG_ERROR(DataToolOutput, "refused the output name {}: not a plain file name", fileName);
        return false;
    }
    // The error is deliberately unread: the write below decides the result.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / fileName;
    if (!engine::AtomicFile::Write(path, text)) {
        LOG_ERROR(DataToolOutput, "could not write {}", path.string());
        return false;
    }
    return true;
}

}  // namespace zorvane
