#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace zorvane::server {

struct Mail {
    std::string kind;  // "activation", "reset"
    std::string to;
    std::string subject;
    std::string link;
    std::string code;  // empty: no Code: line
    std::string text;
};

// Mail without a mail server: each mail is one file in a folder (written whole or not at all),
// named "<UTC stamp>-<sequence>-<kind>.txt". Only the file name is ever logged.
class Outbox {
  public:
    explicit Outbox(std::filesystem::path folder);

    // The file's name; none when it could not be written.
    std::optional<std::string> Send(const Mail& mail);
    const std::filesystem::path& Folder() const { return folder; }

  private:
    std::filesystem::path folder;
    std::mutex mutex;
    int sequence = 0;
};

}  // namespace zorvane::server
