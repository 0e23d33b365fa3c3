/*
 * Downloads the interface-text document and puts it where LocalizationText looks first.
 * DownloadFile starts a routine that waits for the response, hands a good body to SaveFileLocally
 * and reports the result to the callback. SaveFileLocally checks the shape, writes the file and
 * then has the table rebuilt from what is on disk.
 */
#include "src/language/LocalizationFileHandler.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Paths.h"
#include "src/language/DataServerRequest.h"
#include "src/language/LocalizationText.h"

namespace zorvane {

std::filesystem::path LocalizationFileHandler::directory() {
    return engine::Paths::PersistentDir() / "localization";
}

std::string LocalizationFileHandler::baseURL() {
    return DataServerRequest::BaseURL() + "app/zorvane/";
}

bool LocalizationFileHandler::DoesFileExist() {
    std::error_code error;
    // The error_code overload makes a failed lookup read as "no file" instead of throwing.
    return std::filesystem::is_regular_file(directory() / filename, error);
}

std::string LocalizationFileHandler::GetFileContent() {
    return engine::AtomicFile::Read(directory() / filename).value_or("");
}

void LocalizationFileHandler::DownloadFile(std::function<void(bool)> onDone) {
    if (IS_DEBUG) {
        LOG(LocalizationFileHandler, "Download File");
    }
    StartRoutine(DownloadFileRoutine(std::move(onDone)));
}

engine::Routine LocalizationFileHandler::DownloadFileRoutine(std::function<void(bool)> onDone) {
    engine::HttpRequest request = DataServerRequest::Get(baseURL() + std::string(filename));
    request.timeout = timeout;
    engine::HttpClient& http = client ? *client : engine::HttpClient::Default();
    const engine::HttpResponse response = co_await http.Fetch(std::move(request));
    bool saved = false;
    if (!response.Ok()) {
        LOG_WARNING(LocalizationFileHandler, "the text document did not download: {}",
                    response.error);
    } else {
        downloadedContent = response.Text();
        // Tells of the transfer alone: a body that then fails the shape check or the write leaves
        // this true while onDone gets false.
        isFileSuccessfullyDownloaded = true;
        saved = SaveFileLocally(downloadedContent);
    }
    // Runs after a failed download too, with false.
    if (onDone) {
        onDone(saved);
    }
}

bool LocalizationFileHandler::SaveFileLocally(const std::string& content) {
    bool saved = false;
    // Checked before the write, so an error page sent with a success status cannot replace a good
    // copy.
    if (!LocalizationText::IsValidDocument(content)) {
        LOG_WARNING(LocalizationFileHandler,
                    "the downloaded text document ({} bytes) is not one; the old copy stays",
                    content.size());
    } else {
        std::error_code error;
        std::filesystem::create_directories(directory(), error);
        saved = engine::AtomicFile::Write(directory() / filename, content);
        if (!saved) {
            // The copy is optional: the old or built-in one serves on, and the game goes on.
            LOG_ERROR(LocalizationFileHandler, "cannot write {}; the old copy stays",
                      (directory() / filename).string());
        }
    }
    // Must follow the write, because GenerateXML reads the file again.
    LocalizationText::CreateContent();
    return saved;
}

}  // namespace zorvane
