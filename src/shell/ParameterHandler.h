#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <chrono>
#include <string>
#include <string_view>

namespace engine {
class HttpClient;
}

namespace zorvane {

class LocalizationFileHandler;

// Remote parameters: once per start, 0.75 s after the first frame, fetches Parameters.txt from
// the data server and writes each line's value into the preferences store. A higher text
// version ("locver") fetches the interface texts, and is stored only once they arrived.
class ParameterHandler : public engine::Behaviour {
  public:
    static constexpr std::string_view filename = "Parameters.txt";
    static constexpr float downloadTimeDelay = 0.75f;
    static constexpr std::chrono::milliseconds timeout{3000};
    static constexpr float defaultLocver = 139;
    static inline bool IS_DEBUG = false;

    // The data server + "app/zorvane/".
    static std::string baseURL();
    // Keys a remote file may not write: the saved round, the item store, account data and
    // debug switches.
    static bool IsGuardedKey(std::string_view key);

    void Update() override;
    void DownloadFile();
    // Lines read of a file: a few dozen parameters are all the game has.
    static constexpr size_t maxLines = 1000;

    void ProcessParameters(std::string_view textFile);

    float timer = 0;
    std::string downloadedContent;
    bool isFileSuccessfullyDownloaded = false;
    engine::Ref<LocalizationFileHandler> locFileHandler;
    // The client to use; the game's own when unset (tests point it elsewhere).
    engine::HttpClient* client = nullptr;

  private:
    engine::Routine DownloadFileRoutine();
    void DownloadTexts(float locver);
};

}  // namespace zorvane
