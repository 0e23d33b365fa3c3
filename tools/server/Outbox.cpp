/*
 * Writes each mail as a text file of header lines, a blank line and the message, then logs its
 * kind and file name.
 */
#include "tools/server/Outbox.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

namespace zorvane::server {

// The parameter hides the member and has been moved from, so the body must say `this->folder`.
Outbox::Outbox(std::filesystem::path folder) : folder(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(this->folder, error);
    // Replaces the folder's permissions, shutting out group and others, as the mails carry links
    // and codes.
    std::filesystem::permissions(this->folder, std::filesystem::perms::owner_all, error);
}

std::optional<std::string> Outbox::Send(const Mail& mail) {
    std::string text = fmt::format("To: {}\nSubject: {}\nKind: {}\nLink: {}\n", mail.to,
                                   mail.subject, mail.kind, mail.link);
    if (!mail.code.empty()) {
        text += fmt::format("Code: {}\n", mail.code);
    }
    text += "\n" + mail.text + "\n";
    // Held from naming to writing, so that two threads cannot settle on the same free name.
    std::lock_guard lock(mutex);
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::time(nullptr)));
    std::string name;
    // The sequence restarts at 0 with the process and wraps after 999999, so names already taken
    // are skipped.
    do {
        name = fmt::format("{}-{:06}-{}.txt", stamp, ++sequence % 1000000, mail.kind);
    } while (std::filesystem::exists(folder / name));
    if (!engine::AtomicFile::Write(folder / name, text)) {
        return std::nullopt;
    }
    engine::Log::Write(engine::Log::Level::Info, "zorvane-server",
                       fmt::format("mail {} -> {}", mail.kind, name));
    return name;
}

}  // namespace zorvane::server
