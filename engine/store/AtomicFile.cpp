/*
 * Replaces a file in one step: the bytes go to a temporary file in the same folder, are flushed,
 * and only then take the target's name by rename, so a reader opening it finds the old content or
 * the new, not a mixture. A step that fails before the rename leaves the target as it was. Read
 * loads a whole regular file or gives nothing.
 */
#include "engine/store/AtomicFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Unique among processes (pid) and among calls of this one (counter).
fs::path TemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> counter = 0;
    // The name stays in the target's folder because rename cannot cross file systems.
    return fs::path(file).concat(fmt::format(".tmp-{}-{}", getpid(), ++counter));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        // A signal interrupted the call before it wrote anything, so it is tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of zero bytes sets no errno, so EIO gives the caller an error to report.
            errno = written == 0 ? EIO : errno;
            return false;
        }
        // A write may take only part: after 4 of 10 bytes, the other 6 go round again.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

std::error_code Fail(const fs::path& file, const fs::path& temporary, const char* step) {
    // Kept first, since unlink and logging can change errno.
    const int error = errno;
    unlink(temporary.c_str());
    LOG_ERROR(AtomicFile, "cannot write {} ({}): {}", file.string(), step, std::strerror(error));
    return {error, std::generic_category()};
}

}  // namespace

bool AtomicFile::Write(const fs::path& file, std::string_view bytes) {
    // An error code converts to true when it holds an error, hence the negation.
    return !TryWrite(file, bytes);
}

std::error_code AtomicFile::TryWrite(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = TemporaryBeside(file);
    // O_EXCL fails if the name already exists, so no other file is written over.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        LOG_ERROR(AtomicFile, "cannot write {} (create): {}", file.string(), std::strerror(error));
        return {error, std::generic_category()};
    }
    if (!WriteAll(fd, bytes)) {
        close(fd);
        return Fail(file, temporary, "write");
    }
    // Flushed before the rename, or a crash could leave the target's name on data that never
    // reached the disk.
    if (fsync(fd) != 0) {
        close(fd);
        return Fail(file, temporary, "flush");
    }
    if (close(fd) != 0) {
        return Fail(file, temporary, "close");
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        return Fail(file, temporary, "rename");
    }
    SyncFolder(file.parent_path());
    return {};
}

std::optional<std::string> AtomicFile::Read(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    // Sized first, so a large table is copied once and not grown character by character.
    const std::uintmax_t size = fs::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    std::string bytes(error ? 0 : static_cast<size_t>(size), '\0');
    // A file that shrank after it was sized makes the read fall short and gives nothing; an empty
    // file gives an empty string.
    if (error || !in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
