/*
 * Fetches a tab-separated text file and copies its lines into the preferences store. Update waits
 * out the delay and starts a coroutine; when the response is good, the coroutine keeps the text
 * and hands it to ProcessParameters, which filters, parses and stores it line by line. The
 * `locver` line takes its own path through DownloadTexts, which writes the number from a callback.
 */
#include "src/shell/ParameterHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Prefs.h"
#include "src/language/AsciiCase.h"
#include "src/language/DataServerRequest.h"
#include "src/language/Format.h"
#include "src/language/LocalizationFileHandler.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <array>
#include <cmath>

namespace zorvane {
namespace {

using engine::Prefs;

constexpr std::array<std::string_view, 13> kGuardedKeys = {
    "gameData", "data",    "email",       "userID",   "activated", "firstname",   "lastname",
    "age",      "country", "registerids", "secureid", "password",  "accountToken"};

}  // namespace

std::string ParameterHandler::baseURL() {
    return DataServerRequest::BaseURL() + "app/zorvane/";
}

// The listed names must match exactly, while the search for "debug" ignores case and position, so
// `global_debug` is caught too.
bool ParameterHandler::IsGuardedKey(std::string_view key) {
    for (std::string_view guarded : kGuardedKeys) {
        if (key == guarded) {
            return true;
        }
    }
    return AsciiCase::ToLower(key).find("debug") != std::string::npos;
}

void ParameterHandler::Update() {
    if (timer >= downloadTimeDelay) {
        DownloadFile();
        // A negative timer matches neither branch, so Update does not start the download again.
        timer = -10;
    } else if (timer >= 0) {
        timer += engine::Time::deltaTime;
    }
}

void ParameterHandler::DownloadFile() {
    StartRoutine(DownloadFileRoutine());
}

engine::Routine ParameterHandler::DownloadFileRoutine() {
    engine::HttpRequest request = DataServerRequest::Get(baseURL() + std::string(filename));
    request.connectTimeout = timeout;
    request.timeout = timeout;
    engine::HttpClient& http = client ? *client : engine::HttpClient::Default();
    const engine::HttpResponse response = co_await http.Fetch(std::move(request));
    if (!response.Ok()) {
        if (IS_DEBUG) {
            LOG(ParameterHandler, "Process Parameters: {}", response.error);
        }
        // A failed request ends here, with the stored preferences and the success flag left as
        // they were.
        co_return;
    }
    downloadedContent = response.Text();
    isFileSuccessfullyDownloaded = true;
    ProcessParameters(downloadedContent);
}

void ParameterHandler::ProcessParameters(std::string_view textFile) {
    const std::string_view read = TextSplit::Head(textFile, '\n', maxLines);
    if (read.size() < textFile.size()) {
        LOG_WARNING(ParameterHandler, "only the first {} lines of the parameters are read",
                    maxLines);
    }
    std::vector<std::string_view> columns;
    TextSplit::ForEach(read, '\n', [&](std::string_view line) {
        TextSplit::Into(line, '\t', columns);
        if (columns.size() < 3) {
            LOG_ERROR(ParameterHandler, "Parameter from file in wrong format");
            // Leaves only the callback for this line; the lines after it are still read.
            return;
        }
        const std::string key(columns[0]);
        const std::string_view type = columns[1];
        std::string_view value = columns[2];
        // A line break written as CRLF is not part of the value.
        if (value.ends_with('\r')) {
            value.remove_suffix(1);
        }
        if (IsGuardedKey(key)) {
            LOG_WARNING(ParameterHandler, "the parameter {} may not be set remotely; skipped", key);
            return;
        }
        // Parsed ahead of the type checks because `locver` and the float branch both use it. The
        // finite check keeps NaN and infinity out of the store.
        const std::optional<float> number = Format::ParseFloat(WhiteSpace::Trim(value));
        const bool finite = number && std::isfinite(*number);
        // With nothing stored, 140 starts a download and 139 does not, as the version must be
        // strictly higher. The return keeps this key out of the general float branch, which would
        // store the number straight away.
        if (key == "locver") {
            // Stored only once the texts have arrived, so a failed download is tried again.
            if (type == "float" && finite && *number > Prefs::GetFloat("locver", defaultLocver)) {
                DownloadTexts(*number);
            }
            return;
        }
        if (type == "float") {
            if (finite) {
                Prefs::SetFloat(key, *number);
            }
        } else if (type == "int") {
            if (const std::optional<int32_t> integer = Format::ParseInt(WhiteSpace::Trim(value))) {
                Prefs::SetInt(key, *integer);
            }
        } else {
            // Every type other than float and int lands here, and the text keeps its surrounding
            // spaces.
            Prefs::SetString(key, std::string(value));
        }
    });
}

void ParameterHandler::DownloadTexts(float locver) {
    LocalizationFileHandler* texts = locFileHandler.Get();
    if (!texts) {
        LOG_WARNING(ParameterHandler, "no text download to start");
        return;
    }
    // The callback holds its own copy of `locver`, so it does not depend on this call still being
    // on the stack.
    texts->DownloadFile([locver](bool saved) {
        if (saved) {
            Prefs::SetFloat("locver", locver);
        }
    });
}

}  // namespace zorvane
