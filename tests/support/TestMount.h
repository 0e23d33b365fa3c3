#pragma once

#include <filesystem>
#include <memory>

namespace zvtest {

// A file system mounted over a test folder for the life of the object, to show what the code does
// on a full disk or a read-only medium. Mounting needs root (CI runs as root); without it the
// factories return null and the case skips.
class TestMount {
  public:
    // A 64 KiB tmpfs at `folder` filled to the last byte: every later write fails with ENOSPC.
    static std::unique_ptr<TestMount> FullDisk(const std::filesystem::path& folder);
    // `folder` bound onto itself read-only: what it holds stays readable, writes fail with EROFS.
    static std::unique_ptr<TestMount> ReadOnly(const std::filesystem::path& folder);
    ~TestMount();
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;

  private:
    explicit TestMount(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::filesystem::path folder;
};

}  // namespace zvtest
