#include "tools/server/TestScripts.h"

#include "engine/store/AtomicFile.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace zorvane::server {

namespace {

void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "text/plain; charset=utf-8");
}

// A form's parts arrive parsed, outside the request's body.
size_t FormBytes(const httplib::Request& request) {
    size_t bytes = request.body.size();
    for (const auto& [name, part] : request.files) {
        bytes += part.content.size();
    }
    return bytes;
}

}  // namespace

bool TestScripts::IsLevelName(std::string_view name) {
    return name.size() == 10 && name.ends_with(".xml") &&
           std::all_of(name.begin(), name.begin() + 6, [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'Z');
           });
}

FileMount TestScripts::LevelsMount() const {
    return FileMount(std::string(levelsPrefix), levelFolder, false);
}

void TestScripts::AddRoutes(httplib::Server& http) const {
    http.Post(std::string(screenshotPath),
              [](const httplib::Request& request, httplib::Response& response) {
                  if (FormBytes(request) > maxScreenshotBytes) {
                      return Answer(response, 413, "too large");
                  }
                  bool hasData = false;
                  for (const auto& [name, part] : request.files) {
                      hasData = hasData ||
                                (name == "file" && !part.filename.empty() && !part.content.empty());
                  }
                  Answer(response, hasData ? 200 : 400, hasData ? "ok" : "no file part");
              });
    http.Post(std::string(levelUploadPath),
              [this](const httplib::Request& request, httplib::Response& response) {
                  if (FormBytes(request) > maxLevelBytes) {
                      return Answer(response, 413, "too large");
                  }
                  if (!request.has_file("action") ||
                      request.get_file_value("action").content != "level upload") {
                      return Answer(response, 400, "no level upload");
                  }
                  // The file part carries the level under its name; the text part "file" only
                  // names the field.
                  std::optional<httplib::MultipartFormData> level;
                  for (const auto& [name, part] : request.files) {
                      if (name == "file" && !part.filename.empty()) {
                          level = part;
                      }
                  }
                  if (!level || !IsLevelName(level->filename)) {
                      return Answer(response, 400, "a level is named XXXXXX.xml");
                  }
                  const std::filesystem::path file = levelFolder / level->filename;
                  std::error_code error;
                  if (std::filesystem::exists(file, error)) {
                      return Answer(response, 409, "exists");
                  }
                  if (!engine::AtomicFile::Write(file, level->content)) {
                      return Answer(response, 500, "not stored");
                  }
                  Answer(response, 200, "ok");
              });
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET" || request.path != testPagePath) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        Answer(response, 200, std::string(testPage));
        return httplib::Server::HandlerResponse::Handled;
    });
}

}  // namespace zorvane::server
