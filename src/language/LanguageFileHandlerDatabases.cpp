#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "src/language/LanguageFileHandler.h"

// The language-file handler's part in the dormant database layer: a database file is written
// only after its open connection let go of it, and every connection is closed at quit.
namespace zorvane {

namespace {

const bool resetRegistered = engine::ClassState::Register(
    "LanguageFileHandler databases", [] { LanguageFileHandler::openDatabases = nullptr; });

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

bool LanguageFileHandler::SaveDatabaseLocally(const std::string& filename, std::string_view data) {
    if (!IsPlainName(filename)) {
        LOG_WARNING(LanguageFileHandler, "not a database file name: {}", filename);
        return false;
    }
    if (openDatabases) {
        openDatabases->Release(filename);
    }
    return WriteAllText(directory() / filename, data);
}

void LanguageFileHandler::OnApplicationQuit() {
    if (!openDatabases) {
        return;
    }
    for (const std::string& name : openDatabases->CloseAll()) {
        LOG(LanguageFileHandler, "Close and dispose of {}", name);
    }
}

}  // namespace zorvane
