#pragma once

#include "engine/core/Behaviour.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class HttpClient;
}

namespace zorvane {

// Fetches a newer interface-text document from the data server and keeps it on the device,
// where the text store prefers it to the built-in copy. Only a document of the expected shape
// is kept; a failed download or write keeps the copy the device had.
class LocalizationFileHandler : public engine::Behaviour {
  public:
    static constexpr std::string_view filename = "LocalizationText.xml";
    static constexpr std::chrono::milliseconds timeout{30000};
    static inline bool IS_DEBUG = false;

    // The persistent folder + "/localization".
    static std::filesystem::path directory();
    // The server's folder of the document: the data server + "app/zorvane/".
    static std::string baseURL();
    static bool DoesFileExist();
    static std::string GetFileContent();

    // Starts the download; onDone (optional) learns whether a new document was saved.
    void DownloadFile(std::function<void(bool saved)> onDone = {});
    // Writes the document when it is one and rebuilds the text table either way.
    bool SaveFileLocally(const std::string& content);

    std::string downloadedContent;
    bool isFileSuccessfullyDownloaded = false;
    // The client to use; the game's own when unset (tests point it elsewhere).
    engine::HttpClient* client = nullptr;

  private:
    engine::Routine DownloadFileRoutine(std::function<void(bool)> onDone);
};

}  // namespace zorvane
