/*
 * Checks that a write either replaces the whole target or leaves the old one in place, with no
 * stray file beside it. Failures are provoked for real: a file size limit, a missing parent, a
 * folder in the target's place and a folder that refuses writes. Comparing the folder's entries as
 * well as the target's bytes is what reveals a leftover temporary file.
 */
#include "engine/store/AtomicFile.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestMount.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

// Writes beyond this many bytes fail with EFBIG, as on a full disk, until the object goes away.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        // By default SIGXFSZ ends the process; ignored, it lets the write return an error. This
        // must come before the limit is set.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        // Only the soft limit drops. The hard limit stays, so the destructor can raise the soft
        // one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
    }

  private:
    rlimit previous{};
    void (*oldHandler)(int) = nullptr;
};

class AtomicFileTest : public testing::Test {
  protected:
    fs::path Target() const { return home.Path() / "round.json"; }

    zvtest::TestHome home;
};

TEST_F(AtomicFileTest, CreatesAndReplacesWholeFilesLeavingNothingElse) {
    ASSERT_TRUE(AtomicFile::Write(Target(), "first"));
    EXPECT_EQ(ReadFile(Target()), "first");

    const std::string large(1 << 20, '\x7f');
    ASSERT_TRUE(AtomicFile::Write(Target(), large));
    // Compared as a bool, so a mismatch does not print a megabyte of text.
    EXPECT_TRUE(ReadFile(Target()) == large);
    ASSERT_TRUE(AtomicFile::Write(Target(), ""));
    EXPECT_EQ(ReadFile(Target()), "");
    EXPECT_EQ(Entries(home.Path()), std::vector<std::string>{"round.json"});
}

TEST_F(AtomicFileTest, FailedWriteLeavesTargetUntouchedAndNoTemporaryFile) {
    std::ofstream(Target()) << "old";

    {
        // 64 KiB against a write of 1 MiB: the first part fits, the rest does not.
        FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(AtomicFile::Write(Target(), std::string(1 << 20, 'n')));  // fails midway
    }
    EXPECT_EQ(ReadFile(Target()), "old");
    EXPECT_EQ(Entries(home.Path()), std::vector<std::string>{"round.json"});

    EXPECT_FALSE(AtomicFile::Write(home.Path() / "missing" / "file", "x"));
    EXPECT_FALSE(fs::exists(home.Path() / "missing"));

    const fs::path folder = home.Path() / "folder";
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(AtomicFile::Write(folder, "x"));  // the rename onto a folder fails
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_EQ(Entries(home.Path()), (std::vector<std::string>{"folder", "round.json"}));
}

TEST_F(AtomicFileTest, UnwritableFolderFailsWithoutTouchingTheTarget) {
    std::ofstream(Target()) << "old";
    // Permissions do not bind root: there the folder is mounted read-only instead.
    const bool root = geteuid() == 0;
    std::unique_ptr<zvtest::TestMount> readOnly;
    // The mount is tried only as root; a null result means it was refused.
    if (root && !(readOnly = zvtest::TestMount::ReadOnly(home.Path()))) {
        GTEST_SKIP() << "cannot mount a read-only folder; the size limit case covers the failure";
    }
    if (!root) {
        // Reading and searching stay allowed, so the old file can still be reached, but no entry
        // can be created, renamed or removed.
        fs::permissions(home.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    const bool written = AtomicFile::Write(Target(), "new");
    if (!root) {
        fs::permissions(home.Path(), fs::perms::owner_all);
    }
    readOnly.reset();
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(Target()), "old");
}

}  // namespace
