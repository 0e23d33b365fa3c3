#include "src/devtools/DataToolOutput.h"

#include "engine/core/Log.h"

#include <fstream>

namespace zorvane {

bool DataToolOutput::Write(std::string_view fileName, std::string_view text) const {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / fileName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) {
        LOG_ERROR(DataToolOutput, "could not write {}", path.string());
        return false;
    }
    return true;
}

}  // namespace zorvane
