/*
 * Maps a whole regular file in Open and unmaps it in the destructor, so pointers from data() must
 * not outlive the object.
 */
#include "engine/backend/sdl/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    // Starts as failed, so a file that is skipped below and a failed mmap end in the same null
    // result. Empty files are skipped because mmap refuses a length of zero.
    void* bytes = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        bytes = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);  // the mapping stays
    if (bytes == MAP_FAILED) {
        return nullptr;
    }
    return std::unique_ptr<MappedFile>(new MappedFile(bytes, static_cast<size_t>(info.st_size)));
}

MappedFile::~MappedFile() {
    ::munmap(bytes, length);
}

}  // namespace engine
