/*
 * Tests the preference store against a real SQLite file in a temporary home. Setters change values
 * in memory, the end-of-frame event hands the changes to the store's own thread, and Save, quit
 * and Close see to it that they are written before going on. The file is examined in three ways:
 * through the store after a reopen, through a separate connection and through a helper process.
 * Failures come from a second connection holding the write lock, from damaged or foreign files and
 * from a read-only folder. The store is shared by the whole process, so the fixture sets its home
 * before a test and closes it after.
 */
#include "engine/core/AppEvents.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsFile.h"
#include "tests/engine/store/LogCapture.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestMount.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program; the helper process is given the same environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::AppEvents;
using engine::PrefEntry;
using engine::Prefs;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

void ExecSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// No frame loop runs in these tests, so changes are handed over at the end of a frame only where a
// test calls this.
void EndFrame() {
    AppEvents::OnEndOfFrame.Invoke();
}

// True once done holds; false after ten seconds.
bool Eventually(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tried before the clock is read, so one that already holds costs no sleep.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The key's value as the file holds it now, read through a connection of its own.
std::string Stored(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_stmt* row = nullptr;
    // This text remains when the file cannot be opened, the table does not exist or no row
    // matches, so polling may begin before the first commit.
    std::string text = "<absent>";
    // Opened read-only, so that looking at a store that is not there yet does not create it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &row, nullptr) ==
            SQLITE_OK) {
        // SQLITE_STATIC makes SQLite use the key's bytes in place; key outlives the statement, so
        // no copy is needed.
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(row) == SQLITE_ROW) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        }
    }
    // The statement goes first, since a connection with an open statement refuses to close. Both
    // calls accept null, which covers a failed open or prepare.
    sqlite3_finalize(row);
    sqlite3_close(db);
    return text;
}

// Another writer of the store file, as a second instance of the game would be.
class WriteLock {
  public:
    explicit WriteLock(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 10'000);  // past a write of the store under way
        // IMMEDIATE takes the write lock now; a plain BEGIN would not take it before the first
        // write.
        EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLock() { Release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    void Release() {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // A test may release the lock early, and the destructor then calls this again; the same
        // connection must not be closed twice.
        db = nullptr;
    }

  private:
    sqlite3* db = nullptr;
};

// Each test gets its own home; the store is the default one in its persistent folder.
class PrefsTest : public testing::Test {
  protected:
    // Must precede the first use of Prefs, which opens the default file under the configured home.
    void SetUp() override { engine::Paths::Configure(home.Path()); }
    // Runs before the home member is destroyed, so the store is closed while its folder still
    // exists.
    void TearDown() override { Prefs::Close(); }

    fs::path StoreFile() const { return engine::Paths::PersistentDir() / "prefs.sqlite"; }
    bool EventuallyStored(const std::string& key, const std::string& text) const {
        return Eventually([&] { return Stored(StoreFile(), key) == text; });
    }
    void Reopen() { Prefs::Close(); }  // the next call opens the default file again

    // Runs the helper program on the store; returns its wait status.
    int RunChild(std::vector<std::string> args) {
        // The program's own path comes first, as argv[0], then the store file, then the command
        // with its arguments.
        args.insert(args.begin(), {ZV_PREFS_CHILD, StoreFile().string()});
        std::vector<char*> argv;
        // The pointers are taken after the insert, which may move the strings.
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        // posix_spawn finds the end of the arguments by this null.
        argv.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, ZV_PREFS_CHILD, nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    // What another process reads for the key right now.
    std::string ReadInOtherProcess(const std::string& key) {
        const fs::path out = home.Path() / "child.out";
        // Without this, a helper that wrote nothing would seem to return the previous answer.
        fs::remove(out);
        const int status = RunChild({"get", key, out.string()});
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return ReadFile(out);
    }

    // Lists what was moved aside. A log moved along with its store counts as well, because its
    // name begins the same way. The order is that of the directory, so it is not fixed.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(StoreFile().parent_path())) {
            if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) {
                aside.push_back(entry.path());
            }
        }
        return aside;
    }

    zvtest::TestHome home;
};

TEST_F(PrefsTest, GetterOfAnotherTypeGivesItsDefaultAndSetReplacesTheType) {
    Prefs::SetInt("int", 7);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("string", "text");

    EXPECT_EQ(Prefs::GetInt("int", -1), 7);
    // Numbers are not converted: the stored int 7 is not offered as 7.0, and the default comes
    // back instead.
    EXPECT_EQ(Prefs::GetFloat("int", -1), -1);
    EXPECT_EQ(Prefs::GetString("int", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("float", -1), 2.5f);
    EXPECT_EQ(Prefs::GetInt("float", -1), -1);
    EXPECT_EQ(Prefs::GetString("float", "d"), "d");
    EXPECT_EQ(Prefs::GetString("string", "d"), "text");
    EXPECT_EQ(Prefs::GetInt("string", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("string", -1), -1);
    EXPECT_EQ(Prefs::GetInt("missing", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("missing"));

    Prefs::SetString("int", "now text");
    Prefs::DeleteKey("float");
    // From here on the answers come from the file, so the changed type and the removal must have
    // been written.
    Reopen();
    EXPECT_EQ(Prefs::GetInt("int", -1), -1);
    EXPECT_EQ(Prefs::All(), (std::vector<PrefEntry>{{"int", "now text"}, {"string", "text"}}));
    EXPECT_EQ(Prefs::All()[0].Type(), engine::PrefType::String);
}

// The store holds the account's session token: its files are the owner's alone, also when
// the file existed with a wider mode.
TEST_F(PrefsTest, StoreFilesAreReadableByTheOwnerOnly) {
    // The file is made by hand while the store is closed, so that the next call finds it with the
    // wide mode.
    Prefs::Close();
    std::ofstream(StoreFile()).close();
    fs::permissions(StoreFile(), fs::perms::all);
    Prefs::SetString("accountToken", "secret");
    ASSERT_TRUE(Prefs::Save());
    // The log carries the same values as the store, so its mode matters as much. It exists here
    // because the store is still open after Save.
    for (const fs::path& file : {StoreFile(), fs::path(StoreFile().string() + "-wal")}) {
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << file;
    }
}

TEST_F(PrefsTest, ValuesSurviveReopenExactly) {
    std::string large;
    while (large.size() < 60'000) {
        // Multi-byte text, control characters, quotes and SQL in one piece. The zero byte after it
        // shows that strings are kept by length and do not end at the first zero.
        large += "かな漢字🀄é\t\n\"'; DROP TABLE prefs; --";
        large += '\0';
    }
    // Sorted by key, because the whole list is compared with what All returns.
    const std::vector<PrefEntry> written = {
        {"", "empty key"},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"intMax", INT_MAX},
        {"intMin", INT_MIN},
        {"large", large},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"minusZero", -0.0f},
        {"tenth", 0.1f},
        {"ключ \"'", std::string()},
    };
    for (const PrefEntry& entry : written) {
        // The alternative held by the entry picks the setter, so a value is stored under the type
        // it has here.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) {
                    Prefs::SetInt(entry.key, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    Prefs::SetFloat(entry.key, value);
                } else {
                    Prefs::SetString(entry.key, value);
                }
            },
            entry.value);
    }
    // Kept out of the list: NaN differs from itself, so the comparison of the lists would fail. It
    // is checked alone and deleted before All is called.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reopen();

    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    Prefs::DeleteKey("nan");
    const std::vector<PrefEntry> read = Prefs::All();
    ASSERT_EQ(read, written);
    // -0.0f equals 0.0f, so the comparison above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("minusZero", 1)));
    // The smallest denormal has the bit pattern 1; flushed to zero it would give 0.
    EXPECT_EQ(std::bit_cast<uint32_t>(Prefs::GetFloat("denormal")), 1u);
}

TEST_F(PrefsTest, OtherProcessSeesChangesOnlyAfterTheEndOfFrameHandsThemOver) {
    Prefs::SetString("greeting", "hello");
    Prefs::SetInt("count", 3);
    EXPECT_EQ(ReadInOtherProcess("greeting"), "<absent>");
    EndFrame();
    ASSERT_TRUE(EventuallyStored("count", "3"));  // one transaction holds both
    EXPECT_EQ(ReadInOtherProcess("greeting"), "hello");
    EXPECT_EQ(ReadInOtherProcess("count"), "3");

    Prefs::DeleteKey("greeting");
    // A removal waits for the end of the frame just as a new value does.
    EXPECT_EQ(ReadInOtherProcess("greeting"), "hello");
    EndFrame();
    EXPECT_TRUE(EventuallyStored("greeting", "<absent>"));
}

TEST_F(PrefsTest, SaveAndQuitCommitAtOnce) {
    Prefs::SetFloat("volume", 0.75f);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadInOtherProcess("volume"), "0.75");

    Prefs::SetInt("level", 4);
    // No frame ends between the change and the quit event, so the event itself must commit it.
    AppEvents::OnQuit.Invoke();
    EXPECT_EQ(ReadInOtherProcess("level"), "4");
}

TEST_F(PrefsTest, KilledProcessLosesOnlyItsLastFrame) {
    Prefs::SetString("both", "before");
    // Leaves the file to the helper, and makes the reads below open it again instead of answering
    // from memory.
    Prefs::Close();

    const int status = RunChild({"crash"});
    // SIGKILL cannot be caught, so the helper had no chance to flush; what is read below was
    // committed before it died.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_EQ(Prefs::GetString("both"), "first frame");
    EXPECT_FALSE(Prefs::HasKey("lost"));
}

// A commit only appends to the log; the store's own thread copies it into the file, so the file
// alone (copied without its log) holds it after that copy, and never needs the main thread.
TEST_F(PrefsTest, CommitsReachTheFileItselfThroughTheStoresThread) {
    // Works on PrefsFile directly, below Prefs, because the test has to wait for the checkpoint.
    engine::PrefsFile::Opened opened = engine::PrefsFile::Open(StoreFile());
    ASSERT_EQ(opened.status, engine::PrefsFile::Status::Ok);
    const std::string big(20'000, 'x');  // more pages than one
    const engine::PrefsFile::Values values{{"level", 7}, {"gameData", big}};
    ASSERT_TRUE(opened.file->Commit(values, {"level", "gameData"}, false));
    opened.file->WaitForCheckpoint();
    const fs::path alone = home.Path() / "alone.sqlite";
    // Copied while the store is still open: closing the last connection makes SQLite copy the log
    // into the file by default, which would hide whether the store's thread had done it.
    fs::copy_file(StoreFile(), alone);
    opened.file.reset();
    Prefs::Open(alone);
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_EQ(Prefs::GetString("gameData").size(), big.size());
}

TEST_F(PrefsTest, DeleteAllRemovesStoredKeysButKeepsLaterOnes) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "two");
    EndFrame();
    // The clear and the new key fall into the same frame, so the order matters: "c" is set after
    // the clear and must outlive it.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetInt("c", 3);
    EndFrame();

    ASSERT_TRUE(EventuallyStored("c", "3"));
    EXPECT_EQ(ReadInOtherProcess("a"), "<absent>");
    Reopen();
    EXPECT_EQ(Prefs::All(), (std::vector<PrefEntry>{{"c", 3}}));
}

TEST_F(PrefsTest, FailedWriteKeepsTheChangesAndSaveReportsIt) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    WriteLock other(StoreFile());

    zvtest::LogCapture log;
    Prefs::SetInt("a", 2);
    EndFrame();
    EXPECT_FALSE(Prefs::Save());  // waits out the lock, then gives up
    EXPECT_FALSE(Prefs::Save());
    ASSERT_EQ(log.Errors().size(), 1u);  // reported once, not every try
    EXPECT_NE(log.Errors()[0].message.find("locked"), std::string::npos) << "names the cause";

    other.Release();
    // No setter is called again: the value 2 was kept through the failed tries and is written now.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadInOtherProcess("a"), "2");
}

// The store's own thread writes: the frame hands the changes over and goes on, reading them
// from memory, while another instance holds the file.
TEST_F(PrefsTest, AFrameDoesNotWaitForAHeldWriteLock) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    WriteLock other(StoreFile());
    Prefs::SetInt("a", 2);
    const auto start = std::chrono::steady_clock::now();
    EndFrame();
    // Release comes later on this same thread, so a frame that waited would be stuck until the
    // store gave up on the lock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250))
        << "the frame waited for the lock";
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    // Readers are not blocked by the held lock and still see the last committed value.
    EXPECT_EQ(Stored(StoreFile(), "a"), "1");

    other.Release();
    EXPECT_TRUE(EventuallyStored("a", "2")) << "written with no further call";
}

// Changes handed over while a write fails go on top of it: the file ends with the newest value
// of each key, removals and clears included, after a retry nobody asked for.
TEST_F(PrefsTest, ChangesAfterAFailedWriteWinOverOlderOnes) {
    Prefs::SetInt("a", 0);
    Prefs::SetString("b", "first");
    Prefs::SetInt("z", 9);
    ASSERT_TRUE(Prefs::Save());
    zvtest::LogCapture log;
    {
        WriteLock other(StoreFile());
        Prefs::SetInt("a", 1);
        Prefs::SetString("b", "older");
        EndFrame();  // tried while the lock is held
        Prefs::SetInt("a", 2);
        Prefs::DeleteKey("b");
        EndFrame();  // most likely during that try
        EXPECT_FALSE(Prefs::Save());
        Prefs::SetInt("a", 3);
        // No Save follows this handover, so the value 3 can reach the file only through the
        // store's own retry.
        EndFrame();
    }
    ASSERT_TRUE(EventuallyStored("a", "3"));
    // "older" never reached the file and the removal came after it, so even the row "first" from
    // the start must be gone.
    EXPECT_EQ(Stored(StoreFile(), "b"), "<absent>");
    {
        WriteLock other(StoreFile());
        Prefs::SetInt("a", 4);
        EXPECT_FALSE(Prefs::Save());
        // Clears the pending 4 for "a" as well as the stored rows, "z" with its 9 among them; only
        // "c", set afterwards, may remain.
        Prefs::DeleteAll();
        Prefs::SetInt("c", 5);
        EndFrame();
    }
    EXPECT_TRUE(Prefs::Save());
    // The successful write between the two blocks ended the first failure, so the second one is
    // reported anew.
    EXPECT_EQ(log.Errors().size(), 2u) << "once for each time it started failing";
    Reopen();
    EXPECT_EQ(Prefs::All(), (std::vector<PrefEntry>{{"c", 5}}));
}

// Close waits for what a failed write left for a retry, so the next process finds it.
TEST_F(PrefsTest, CloseWritesWhatAFailedWriteLeftPending) {
    zvtest::LogCapture log;
    Prefs::SetString("name", "before");
    ASSERT_TRUE(Prefs::Save());
    {
        WriteLock other(StoreFile());
        Prefs::SetString("name", "after");
        // The failure is reported from the store's thread at some later moment, so frames are
        // repeated until it shows in the log. Only then is something left pending for Close.
        ASSERT_TRUE(Eventually([&] {
            EndFrame();
            return !log.Errors().empty();
        })) << "the write did not fail";
    }
    // The lock went with the block above, so the retry can succeed now.
    Prefs::Close();
    EXPECT_EQ(ReadInOtherProcess("name"), "after");
}

// One way to spoil a store: make is given the store's path and leaves a file there that must not
// be accepted.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// A valid store, then spoiled by sql.
std::function<void(const fs::path&)> StoreThen(const char* sql) {
    return [sql](const fs::path& file) {
        Prefs::Open(file);
        // Long enough to spread over several pages, so that there are pages behind the first one
        // to damage.
        Prefs::SetString("x", std::string(20'000, 'x'));
        // The store has to let go of the file before another connection alters it.
        Prefs::Close();
        ExecSql(file, sql);
    };
}

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedPrefsTest : public PrefsTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPrefsTest, StoreIsMovedAsideReportedAndReplaced) {
    GetParam().make(StoreFile());
    const std::string damaged = ReadFile(StoreFile());
    Reopen();

    // Installed before HasKey, the first call to open the spoiled file and so the one that reports
    // it.
    zvtest::LogCapture log;
    EXPECT_FALSE(Prefs::HasKey("x"));
    const std::vector<fs::path> aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadFile(aside[0]) == damaged) << "the file was changed before it was moved";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].message.find(aside[0].string()), std::string::npos);

    Prefs::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    // Still the one file from before: the fresh store was accepted on reopening and not moved
    // aside in turn.
    EXPECT_EQ(SetAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, DamagedPrefsTest,
    testing::Values(
        Damage{"NotADatabase",
               [](const fs::path& file) { WriteFile(file, std::string(3000, 'z')); }},
        Damage{"ForeignDatabase",
               [](const fs::path& file) { ExecSql(file, "CREATE TABLE users (id INTEGER)"); }},
        Damage{"WrongSchema", StoreThen("DROP TABLE prefs; CREATE TABLE prefs (key, value)")},
        Damage{"CorruptPages",
               [](const fs::path& file) {
                   StoreThen("")(file);
                   std::string bytes = ReadFile(file);
                   ASSERT_GT(bytes.size(), 8192u);
                   // The first 4096 bytes stay intact, so the file still begins as a valid
                   // database and the damage shows only when later pages are read.
                   std::fill(bytes.begin() + 4096, bytes.end(), '\xA5');
                   WriteFile(file, bytes);
               }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A folder or a FIFO where the file should be (a FIFO would block the first read for good).
TEST_F(PrefsTest, StoreThatIsNoFileIsLeftAloneAndTheRunKeepsItsValues) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        // In the second round the folder from the first is still in the way.
        fs::remove_all(StoreFile());
        fs::create_directories(StoreFile().parent_path());
        if (fifo) {
            ASSERT_EQ(mkfifo(StoreFile().c_str(), 0600), 0);
        } else {
            fs::create_directories(StoreFile());
        }
        zvtest::LogCapture log;
        Prefs::SetInt("a", 1);
        EXPECT_FALSE(Prefs::Save()) << "nothing outlives this run";
        EXPECT_EQ(Prefs::GetInt("a"), 1);
        EXPECT_EQ(log.Errors().size(), 1u);
        // The entry is still of the kind put there, so it was neither replaced nor moved.
        EXPECT_EQ(fs::status(StoreFile()).type(),
                  fifo ? fs::file_type::fifo : fs::file_type::directory);
        EXPECT_TRUE(SetAside().empty());
        // Closes the store, so the next round opens the path again and meets the other kind of
        // entry.
        Reopen();
    }
}

// 32 values, each long enough that the table spans several pages.
void StoreThirtyTwo(const fs::path& file) {
    Prefs::Open(file);
    // 32 values of 403 bytes make 12,896 bytes, more than three pages of 4096 can hold.
    for (int i = 0; i < 32; ++i) {
        Prefs::SetString(fmt::format("k{:02}", i),
                         fmt::format("v{:02}", i) + std::string(400, '.'));
    }
    Prefs::Close();
}

// Counts the values that read back whole. A lost key gives the default, which does not match and
// adds 0.
size_t Kept() {
    size_t kept = 0;
    for (int i = 0; i < 32; ++i) {
        kept += Prefs::GetString(fmt::format("k{:02}", i)) ==
                fmt::format("v{:02}", i) + std::string(400, '.');
    }
    return kept;
}

TEST_F(PrefsTest, ARowOfUnknownTypeIsSkippedAndTheRestRead) {
    StoreThirtyTwo(StoreFile());
    ExecSql(StoreFile(), "UPDATE prefs SET type = 9 WHERE key = 'k05'");
    zvtest::LogCapture log;
    EXPECT_EQ(Kept(), 31u);
    EXPECT_FALSE(Prefs::HasKey("k05"));
    // One odd row does not count as damage: the file stays where it is, and a warning naming the
    // key is the only trace.
    EXPECT_TRUE(SetAside().empty());
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].message.find("k05"), std::string::npos);
}

// One damaged page of the table: the store goes aside, and the fresh one keeps every value
// on the other pages.
TEST_F(PrefsTest, ADamagedPageLosesOnlyTheValuesOnIt) {
    StoreThirtyTwo(StoreFile());
    std::string bytes = ReadFile(StoreFile());
    // Integer division rounds down to the start of the page: a match at 9000 gives 9000 / 4096 =
    // 2, and 2 * 4096 = 8192.
    const size_t page = bytes.find("v16") / 4096 * 4096;
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page), 4096, '\xA5');
    WriteFile(StoreFile(), bytes);

    zvtest::LogCapture log;
    const size_t kept = Kept();
    // A page of 4096 bytes holds at most ten values of 403 bytes, so losing one page should leave
    // at least 22; the bound has some slack.
    EXPECT_GE(kept, 20u);
    EXPECT_LT(kept, 32u);
    EXPECT_EQ(SetAside().size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    // The message must give the number of values rescued, the same as counted here.
    EXPECT_NE(log.Errors()[0].message.find(fmt::format("{} values", kept)), std::string::npos);
    Reopen();
    EXPECT_EQ(Kept(), kept) << "the kept values are in the fresh store";
}

// A -wal of another database beside the store: its frames would overwrite the store at the
// first checkpoint. Both are moved aside untouched and the store is read without it.
TEST_F(PrefsTest, AForeignWriteAheadLogIsMovedAsideAndTheStoreReadWithoutIt) {
    StoreThirtyTwo(StoreFile());
    const fs::path other = home.Path() / "other.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // Otherwise closing the last connection would copy the log into its database and delete it,
    // leaving nothing to plant.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // WAL mode is switched on first, so that the table and its row go through the log.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL; CREATE TABLE users (name);"
                           "INSERT INTO users VALUES ('someone else');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // concat appends to the name itself, giving prefs.sqlite-wal. StoreThirtyTwo has closed the
    // store, so no log of its own is in the way.
    fs::copy_file(fs::path(other).concat("-wal"), fs::path(StoreFile()).concat("-wal"));
    // Both files are read before Kept opens the store, to compare them with what is moved aside.
    const std::string store = ReadFile(StoreFile());
    const std::string log = ReadFile(fs::path(StoreFile()).concat("-wal"));

    zvtest::LogCapture capture;
    EXPECT_EQ(Kept(), 32u);
    const std::vector<fs::path> aside = SetAside();
    ASSERT_EQ(aside.size(), 2u);  // the file and its -wal
    const fs::path file = aside[0].string().ends_with("-wal") ? aside[1] : aside[0];
    EXPECT_TRUE(ReadFile(file) == store);
    // The log keeps the name of its moved store plus -wal, so the two still belong together.
    EXPECT_TRUE(ReadFile(fs::path(file).concat("-wal")) == log);
    EXPECT_EQ(capture.Errors().size(), 1u);
    Reopen();
    // Read once more from the file, to show that the values are in the store now in place and not
    // just in memory.
    EXPECT_EQ(Kept(), 32u);
}

TEST_F(PrefsTest, StoreOnAReadOnlyMediumKeepsItsValuesReadableAndSaysChangesAreNotKept) {
    Prefs::SetInt("level", 7);
    Prefs::SetString("name", "漢字");
    ASSERT_TRUE(Prefs::Save());
    // Closed before the mount, so that the store is opened anew on the read-only folder.
    Reopen();
    const auto medium = zvtest::TestMount::ReadOnly(StoreFile().parent_path());
    if (!medium) {
        GTEST_SKIP() << "cannot mount a read-only folder here (needs root)";
    }
    zvtest::LogCapture log;
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_EQ(Prefs::GetString("name"), "漢字");
    Prefs::SetInt("level", 8);
    EXPECT_FALSE(Prefs::Save());
    // Another handover after the failed Save must not add a second error to the one counted below.
    EndFrame();
    EXPECT_EQ(Prefs::GetInt("level"), 8) << "the run keeps its change in memory";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].message.find("will not be kept"), std::string::npos);
    EXPECT_TRUE(SetAside().empty());
}

}  // namespace
