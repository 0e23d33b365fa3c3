#include "tools/server/DataServer.h"

#include "engine/core/Log.h"

#include <array>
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

// The file goes out in pieces as the client takes them, with its length announced.
void StreamFile(const std::filesystem::path& file, const std::string& contentType,
                httplib::Response& response) {
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (!*in || error) {
        response.status = 404;
        return;
    }
    if (size == 0) {
        response.set_content("", contentType);  // a provider of nothing would announce no length
        return;
    }
    response.set_content_provider(
        size, contentType, [in](size_t offset, size_t length, httplib::DataSink& sink) {
            std::array<char, 64 * 1024> piece;
            in->seekg(static_cast<std::streamoff>(offset));
            in->read(piece.data(), static_cast<std::streamsize>(std::min(length, piece.size())));
            return in->gcount() > 0 && sink.write(piece.data(), static_cast<size_t>(in->gcount()));
        });
}

}  // namespace

DataServer::DataServer(std::vector<FileMount> mounts, BasicAuthCheck auth, JunkMode junk,
                       ServerLimits limits)
    : mounts(std::move(mounts)),
      auth(std::move(auth)),
      junk(junk),
      http(std::make_unique<GuardedServer>(limits)) {
    // The path and the outcome only, escaped like every log line: never a header (the
    // credentials travel in one).
    http->SetLogger([](const httplib::Request& request, const httplib::Response& response) {
        const size_t bytes =
            response.body.empty() ? response.content_length_ : response.body.size();
        engine::Log::Write(engine::Log::Level::Info, "zorvane-server",
                           fmt::format("{} {} -> {} ({} bytes)", request.method, request.path,
                                       response.status, bytes));
    });
}

DataServer::~DataServer() = default;

void DataServer::AddRoute(const std::string& method, const std::string& pattern,
                          GuardedServer::RouteLimits limits, httplib::Server::Handler handler) {
    http->AddRoute(method, pattern, limits, std::move(handler));
}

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

void DataServer::ServeFile(const httplib::Request& request, httplib::Response& response) const {
    response.status = 404;
    const FileMount* mount = MountFor(request.path);
    if (!mount) {
        return;
    }
    if (mount->NeedsAuth() && !auth.Allows(request.get_header_value("Authorization"))) {
        response.status = 401;
        response.set_header("WWW-Authenticate", "Basic realm=\"zorvane\"");
        return;
    }
    const std::optional<std::filesystem::path> file = mount->Resolve(request.path);
    if (!file) {
        return;
    }
    // Junk is chosen by the name asked for, which a link inside the mount may not share.
    const std::string name = std::filesystem::path(request.path).filename().string();
    response.status = 200;
    if (!junk.Changes()) {
        StreamFile(*file, ContentType(*file), response);
        return;
    }
    auto body = std::make_shared<std::string>(junk.Apply(name, ReadWhole(*file)));
    if (junk.AnnouncesLength(name)) {
        response.set_content(*body, ContentType(*file).c_str());
        return;
    }
    // Without a length the reply ends where the connection does, as a dropped one would.
    response.set_content_provider(ContentType(*file),
                                  [body](size_t offset, httplib::DataSink& sink) {
                                      if (offset < body->size()) {
                                          sink.write(body->data() + offset, body->size() - offset);
                                      } else {
                                          sink.done();
                                      }
                                      return true;
                                  });
}

int DataServer::Bind(const std::string& host, int port) {
    // The mounts answer every GET no route of a service took: the first matching route serves.
    AddRoute("GET", ".*", {}, [this](const httplib::Request& request, httplib::Response& response) {
        ServeFile(request, response);
    });
    return http->Bind(host, port);
}

bool DataServer::Run() {
    return http->listen_after_bind();
}

void DataServer::Stop() {
    http->stop();
}

}  // namespace zorvane::server
