/*
 * Registers three routes on the data server: a screenshot upload, a level upload and a fixed page.
 * Only the level upload stores anything, in the folder that LevelsMount serves, so an accepted
 * level can be fetched under the same name. IsLevelName decides which names may reach that folder.
 * The handlers registered by AddRoutes use this object, so it must outlive them.
 */
#include "tools/server/TestScripts.h"

#include "engine/store/AtomicFile.h"
#include "tools/server/DataServer.h"
#include "tools/server/MultipartBody.h"

#include <algorithm>
#include <cctype>

namespace zorvane::server {

namespace {

void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "text/plain; charset=utf-8");
}

}  // namespace

// The length of 10 is six name characters plus the four of ".xml": "A1B2C3.xml" passes,
// "a1b2c3.xml" and "A1B2C.xml" do not. Separators and further dots cannot pass, so an accepted
// name is always a single path element.
bool TestScripts::IsLevelName(std::string_view name) {
    return name.size() == 10 && name.ends_with(".xml") &&
           std::all_of(name.begin(), name.begin() + 6, [](char c) {
               // isdigit is undefined for negative values, which a plain char above 0x7F may have,
               // hence the cast.
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'Z');
           });
}

FileMount TestScripts::LevelsMount() const {
    return FileMount(std::string(levelsPrefix), levelFolder, false);
}

void TestScripts::AddRoutes(DataServer& server) const {
    server.AddRoute("POST", std::string(screenshotPath), {maxScreenshotBytes},
                    [](const httplib::Request& request, httplib::Response& response) {
                        const MultipartBody::Part* image =
                            MultipartBody::Find(MultipartBody::Of(request), "file", true);
                        const bool hasData = image && !image->content.empty();
                        Answer(response, hasData ? 200 : 400, hasData ? "ok" : "no image part");
                    });
    server.AddRoute("POST", std::string(levelUploadPath), {maxLevelBytes},
                    [this](const httplib::Request& request, httplib::Response& response) {
                        const std::vector<MultipartBody::Part> parts = MultipartBody::Of(request);
                        const MultipartBody::Part* action = MultipartBody::Find(parts, "action");
                        if (!action || action->content != "level upload") {
                            return Answer(response, 400, "no level upload");
                        }
                        // The file part carries the level under its name; a text part "file" only
                        // names the field.
                        const MultipartBody::Part* level = MultipartBody::Find(parts, "file", true);
                        // The name comes from the client, so it must be checked before it is
                        // joined to the folder below; otherwise "../" could lead out of it.
                        if (!level || !IsLevelName(level->fileName)) {
                            return Answer(response, 400, "a level is named XXXXXX.xml");
                        }
                        const std::filesystem::path file = levelFolder / level->fileName;
                        std::error_code error;
                        // With the error_code form a file system error does not throw but reads as
                        // "not there", and the write then decides the answer.
                        if (std::filesystem::exists(file, error)) {
                            return Answer(response, 409, "exists");
                        }
                        if (!engine::AtomicFile::Write(file, level->content)) {
                            return Answer(response, 500, "not stored");
                        }
                        Answer(response, 200, "ok");
                    });
    server.AddRoute("GET", std::string(testPagePath), {},
                    [](const httplib::Request&, httplib::Response& response) {
                        Answer(response, 200, std::string(testPage));
                    });
}

}  // namespace zorvane::server
