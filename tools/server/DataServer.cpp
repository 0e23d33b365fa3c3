#include "tools/server/DataServer.h"

#include <httplib.h>

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace zorvane::server {
namespace {

// Data files go out as bytes: the HTTP library gzips text types on the fly, which takes tens
// of seconds for a 20 MB word file, and compression buys nothing on the loopback.
std::string ContentType(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".html") {
        return "text/html; charset=utf-8";
    }
    if (extension == ".xml") {
        return "application/xml; charset=utf-8";
    }
    return "application/octet-stream";
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

DataServer::DataServer(std::vector<FileMount> mounts, BasicAuthCheck auth, JunkMode junk)
    : mounts(std::move(mounts)),
      auth(std::move(auth)),
      junk(junk),
      http(std::make_unique<httplib::Server>()) {
    // Paths under /account/ belong to the account service's routes, added later.
    http->Get("(?!/account/).*",
              [this](const httplib::Request& request, httplib::Response& response) {
                  int status = 404;
                  std::string body;
                  std::string contentType = "text/plain; charset=utf-8";
                  ServeFile(request.path, request.get_header_value("Authorization"), status, body,
                            contentType);
                  response.status = status;
                  if (status == 401) {
                      response.set_header("WWW-Authenticate", "Basic realm=\"zorvane\"");
                  }
                  response.set_content(std::move(body), contentType.c_str());
              });
    // The path and the outcome only: never a header (the credentials travel in one).
    http->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        fmt::print(stderr, "[zorvane-server] {} {} -> {} ({} bytes)\n", request.method,
                   request.path, response.status, response.body.size());
    });
}

DataServer::~DataServer() = default;

const FileMount* DataServer::MountFor(const std::string& path) const {
    const FileMount* best = nullptr;
    for (const FileMount& mount : mounts) {
        if (path.starts_with(mount.Prefix()) &&
            (!best || mount.Prefix().size() > best->Prefix().size())) {
            best = &mount;
        }
    }
    return best;
}

void DataServer::ServeFile(const std::string& path, const std::string& authorization, int& status,
                           std::string& body, std::string& contentType) const {
    const FileMount* mount = MountFor(path);
    if (!mount) {
        return;
    }
    if (mount->NeedsAuth() && !auth.Allows(authorization)) {
        status = 401;
        return;
    }
    const std::optional<std::filesystem::path> file = mount->Resolve(path);
    if (!file) {
        return;
    }
    status = 200;
    contentType = ContentType(*file);
    body = junk.Apply(file->filename().string(), ReadWhole(*file));
}

int DataServer::Bind(const std::string& host, int port) {
    if (port == 0) {
        return http->bind_to_any_port(host.c_str());
    }
    return http->bind_to_port(host.c_str(), port) ? port : -1;
}

bool DataServer::Run() {
    return http->listen_after_bind();
}

void DataServer::Stop() {
    http->stop();
}

}  // namespace zorvane::server
