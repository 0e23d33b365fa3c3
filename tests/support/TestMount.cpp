/*
 * Mounts a file system over a folder and hands out an object whose destructor unmounts it. Both
 * factories create that object right after their first mount succeeds, so whatever fails later,
 * the unmounting is already taken care of.
 */
#include "tests/support/TestMount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <vector>

namespace zvtest {

std::unique_ptr<TestMount> TestMount::FullDisk(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return nullptr;
    }
    std::unique_ptr<TestMount> mounted(new TestMount(folder));
    const int fd = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::vector<char> block(4096, 'f');
    while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial block: writes of one byte until none fits.
    while (fd >= 0 && write(fd, block.data(), 1) > 0) {
    }
    if (fd >= 0) {
        close(fd);
    }
    return mounted;
}

std::unique_ptr<TestMount> TestMount::ReadOnly(const std::filesystem::path& folder) {
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        return nullptr;
    }
    std::unique_ptr<TestMount> mounted(new TestMount(folder));
    // Linux ignores the read-only flag when a bind mount is first made, so a second call has to
    // set it.
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        return nullptr;
    }
    return mounted;
}

TestMount::~TestMount() {
    // Detaching works even while files in the folder are still open.
    umount2(folder.c_str(), MNT_DETACH);
}

}  // namespace zvtest
